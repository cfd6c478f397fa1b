/*
 * Files setting interactions with the event tracker bound in the router. Both track methods derive
 * a subcategory from the name, add their fixed category and pass the remaining arguments on
 * unchanged; the tracker is looked up on each call, and a report made while none is bound is
 * dropped, not queued.
 */
#include "Base/VLSettingInteractionTracker.h"

#include "App/VLCEventTrackerProtocol.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr std::int32_t kSettingsCategory = 6;
constexpr std::int32_t kAccountCategory = 9;
constexpr std::int32_t kAccountDeviceListSubcategory = 22;
}  // namespace

// Ranges include both ends, and a name outside them gives 0: 84 and 86 map to 16, but 85 falls
// through to 0. The report still goes out with 0, so a new name needs its range added here.
std::int32_t VLSettingInteractionTracker::subcategoryForName(std::int32_t name) {
  if (name >= 66 && name <= 69) return 11;
  if (name >= 70 && name <= 72) return 12;
  if (name >= 73 && name <= 75) return 14;
  if (name >= 76 && name <= 79) return 15;
  if ((name >= 80 && name <= 84) || name == 86) return 16;
  if (name == 14) return 13;
  return 0;
}

void VLSettingInteractionTracker::track(std::int32_t name, std::int32_t type, const nlohmann::json& oldValue,
                                        const nlohmann::json& newValue, const nlohmann::json& context) {
  auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>();
  if (!tracker) return;
  tracker->trackSettingInteractionOfCategory(kSettingsCategory, subcategoryForName(name), name, type, oldValue,
                                             newValue, context);
}

// For example, 118 gives 22 and 120 gives 0.
std::int32_t VLSettingInteractionTracker::accountSubcategoryForName(std::int32_t name) {
  return name >= 117 && name <= 119 ? kAccountDeviceListSubcategory : 0;
}

void VLSettingInteractionTracker::trackAccount(std::int32_t name, std::int32_t type, const nlohmann::json& oldValue,
                                               const nlohmann::json& newValue, const nlohmann::json& context) {
  auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>();
  if (!tracker) return;
  tracker->trackSettingInteractionOfCategory(kAccountCategory, accountSubcategoryForName(name), name, type, oldValue,
                                             newValue, context);
}
