#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "testing/Effects/EffectsPageTestApi.h"

class VLVirtualEffectsMgrCore;
class VLVirtualEffectsSection;

// Developer hook for the simulated host: the operations of the effects
// sections not yet typed, as JSON requests and answers, each dispatched on
// its "op" to the one its file added. The text lives until the next call.
const char* VeltSettingEffectsRequest(const char* requestJSON);

// This process's effects manager, the meeting's or the main one's; nil
// before the module has made it.
VLVirtualEffectsMgrCore* VeltSettingEffectsManager();

// Each section's file adds its own operations when the hooks library loads;
// they are asked with this process's manager.
using VeltSettingEffectsOp =
    std::function<nlohmann::json(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request)>;
bool VeltSettingRegisterEffectsOp(const std::string& op, VeltSettingEffectsOp handler);

// Forwarders to velt_testing::EffectsPageTestApi, kept while callers move to it.
inline std::string VeltSettingEffectsSectionName(VLVirtualEffectsSection& section) {
  return velt_testing::EffectsPageTestApi::sectionName(section);
}
inline std::int64_t VeltSettingEffectsSectionNamed(VLVirtualEffectsPage& page, const std::string& name) {
  return velt_testing::EffectsPageTestApi(page).sectionNamed(name);
}
inline std::shared_ptr<NSCollectionViewItem> VeltSettingEffectsReachItem(VLVirtualEffectsPage& page,
                                                                         const NSIndexPath& at) {
  return velt_testing::EffectsPageTestApi(page).reachItem(at);
}
inline std::shared_ptr<NSCollectionViewItem> VeltSettingEffectsReachItemAfresh(VLVirtualEffectsPage& page,
                                                                              const NSIndexPath& at) {
  return velt_testing::EffectsPageTestApi(page).reachItemAfresh(at);
}
inline std::shared_ptr<NSView> VeltSettingEffectsReachSupplementary(VLVirtualEffectsPage& page, const std::string& kind,
                                                                   std::int64_t section) {
  return velt_testing::EffectsPageTestApi(page).reachSupplementary(kind, section);
}
inline std::shared_ptr<NSCollectionViewItem> VeltSettingEffectsItemOrFresh(VLVirtualEffectsPage& page,
                                                                          const NSIndexPath& at) {
  return velt_testing::EffectsPageTestApi(page).itemOrFresh(at);
}
inline std::shared_ptr<NSView> VeltSettingEffectsSupplementaryOrFresh(VLVirtualEffectsPage& page,
                                                                     const std::string& kind, std::int64_t section) {
  return velt_testing::EffectsPageTestApi(page).supplementaryOrFresh(kind, section);
}
