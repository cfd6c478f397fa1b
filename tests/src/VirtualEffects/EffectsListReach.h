#pragma once

// Forwarders to EffectsPageTestApi's list reach, kept while callers move to it.

#include <cstdint>
#include <memory>
#include <string>

#include "testing/Effects/EffectsPageTestApi.h"

namespace effects_list {

inline std::shared_ptr<NSCollectionViewItem> reachItem(VLVirtualEffectsPage& page, const NSIndexPath& at) {
  return velt_testing::EffectsPageTestApi(page).reachItem(at);
}

inline std::shared_ptr<NSView> reachSupplementary(VLVirtualEffectsPage& page, const std::string& kind,
                                                  std::int64_t section) {
  return velt_testing::EffectsPageTestApi(page).reachSupplementary(kind, section);
}

}  // namespace effects_list
