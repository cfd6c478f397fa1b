#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vpref {
using vPolicyScene = std::int32_t;
}  // namespace vpref

namespace vstref {
// Announces a changed setting to the host's setting-update notifier; headless, recorded.
void NotifySettingUpdate(vpref::vPolicyScene scene, std::int32_t settingId, const std::string& value,
                         std::int32_t flag);

struct SettingUpdate {
  vpref::vPolicyScene scene;
  std::int32_t settingId;
  std::string value;
  std::int32_t flag;
};
std::vector<SettingUpdate> settingUpdatesForTesting();
void resetSettingUpdatesForTesting();
}  // namespace vstref
