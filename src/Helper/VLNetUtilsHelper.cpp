#include "Helper/VLNetUtilsHelper.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "Kestrel/VLWebViewEssentials.h"
#include "Tern/VeltUrlUtils.h"

bool VLNetUtilsHelper::isUrlMatchCurrentEnv(const std::optional<std::string>& url) {
  if (!url || url->empty()) return false;
  auto* utils = GetVeltUrlUtils();
  return utils && utils->IsUrlMatchCurrentEnv(url->c_str()) == 1;
}

std::string VLNetUtilsHelper::httpsHost(const std::string& url) {
  constexpr std::string_view kHttpsPrefix = "https://";
  auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
  if (url.size() < kHttpsPrefix.size() ||
      !std::equal(kHttpsPrefix.begin(), kHttpsPrefix.end(), url.begin(), [&](char p, char c) { return p == lower(c); }))
    return "";
  auto host = VLWebViewEssentials::extractHost(url);
  std::transform(host.begin(), host.end(), host.begin(), lower);
  return host;
}
