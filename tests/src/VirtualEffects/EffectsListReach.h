#pragma once

// The effects list makes only what shows: a test reaches a tile, header or
// footer as a user does, the page laid out while its list has no size yet,
// then the list scrolled until the element shows whole.

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSWindow.h"
#include "Starling/VLConstraintMaker.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace effects_list {

inline void layOutIfUnsized(VLVirtualEffectsPage& page) {
  if (page.imageScrollView()->contentView()->bounds().size.height <= 0) {
    auto window = page.view()->window();
    vl_layoutConstraints(window ? window->contentView() : page.view());
  }
}

// Nil when the list has no item there.
inline std::shared_ptr<NSCollectionViewItem> reachItem(VLVirtualEffectsPage& page, const NSIndexPath& at) {
  layOutIfUnsized(page);
  page.collectionView()->scrollToItemsAtIndexPaths({at}, NSCollectionViewScrollPositionNearestHorizontalEdge);
  return page.collectionView()->itemAtIndexPath(at);
}

// Nil when the section has none of that kind.
inline std::shared_ptr<NSView> reachSupplementary(VLVirtualEffectsPage& page, const std::string& kind,
                                                  std::int64_t section) {
  layOutIfUnsized(page);
  const auto& list = page.collectionView();
  auto place = list->collectionViewLayout()->layoutAttributesForSupplementaryViewOfKind(kind, {section, 0});
  if (!place) return nullptr;
  list->scrollRectToVisible(place->frame);
  list->prepareContentInRect(list->visibleRect());
  return list->supplementaryView(kind, section);
}

}  // namespace effects_list
