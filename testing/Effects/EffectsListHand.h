#pragma once

// How a caller reaches the effects list's elements and names its sections,
// handed to the test APIs of the page's parts: the list makes only what
// shows, and the hooks and the tests each have their own way to reach it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace velt_testing {

struct EffectsListHand {
  using Item = std::function<std::shared_ptr<NSCollectionViewItem>(VLVirtualEffectsPage&, const NSIndexPath&)>;
  using Supplementary =
      std::function<std::shared_ptr<NSView>(VLVirtualEffectsPage&, const std::string& kind, std::int64_t section)>;

  // Scrolled into view, as a user reaches it.
  Item reachItem;
  Supplementary reachSupplementary;
  // For reading without moving the list: the element made there, else a fresh one.
  Item itemOrFresh;
  Supplementary supplementaryOrFresh;
  // The name a user reads on the section.
  std::function<std::string(VLVirtualEffectsSection&)> sectionName;
};

}  // namespace velt_testing
