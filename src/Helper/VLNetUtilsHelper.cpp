#include "Helper/VLNetUtilsHelper.h"

#include "Tern/VeltUrlUtils.h"

bool VLNetUtilsHelper::isUrlMatchCurrentEnv(const std::optional<std::string>& url) {
  if (!url || url->empty()) return false;
  auto* utils = GetVeltUrlUtils();
  return utils && utils->IsUrlMatchCurrentEnv(url->c_str()) == 1;
}
