#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "testing/Effects/EffectsPageTestApi.h"

class VLVirtualEffectsMgrCore;
class VLVirtualEffectsSection;

// This process's effects manager, the meeting's or the main one's; nil
// before the module has made it.
VLVirtualEffectsMgrCore* VeltSettingEffectsManager();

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
