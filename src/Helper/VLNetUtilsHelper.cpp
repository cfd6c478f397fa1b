/*
 * Thin forwarding to the URL utilities; only an answer of exactly 1 from the environment check
 * counts as a match.
 */
#include "Helper/VLNetUtilsHelper.h"

#include "Kestrel/VLWebViewEssentials.h"
#include "Tern/VeltUrlUtils.h"

bool VLNetUtilsHelper::isUrlMatchCurrentEnv(const std::optional<std::string>& url) {
  if (!url || url->empty()) return false;
  auto* utils = GetVeltUrlUtils();
  return utils && utils->IsUrlMatchCurrentEnv(url->c_str()) == 1;
}

std::string VLNetUtilsHelper::httpsHost(const std::string& url) { return VLWebViewEssentials::httpsHost(url); }
