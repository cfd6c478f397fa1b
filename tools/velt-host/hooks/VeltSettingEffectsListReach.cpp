// Reaching the effects page's list elements as a user does (scrolled into
// view), or printing them without moving the list.

#include <algorithm>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSWindow.h"
#include "Starling/VLConstraintMaker.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {

// The module does not lay this page out; a list without a size shows nothing.
void layOutIfUnsized(VLVirtualEffectsPage& page) {
  // A clip height of zero counts as not laid out yet. A page that already has a height is left as
  // it is.
  if (page.imageScrollView()->contentView()->bounds().size.height <= 0) {
    auto window = page.view()->window();
    // Starts from the window's content view when there is a window, so the page gets its size from
    // what surrounds it.
    vl_layoutConstraints(window ? window->contentView() : page.view());
  }
}

}  // namespace

// The order matters: the list needs a size before it can scroll, and the item is asked for only
// once its place is in view.
std::shared_ptr<NSCollectionViewItem> VeltSettingEffectsReachItem(VLVirtualEffectsPage& page, const NSIndexPath& at) {
  layOutIfUnsized(page);
  const auto& list = page.collectionView();
  list->scrollToItemsAtIndexPaths({at}, NSCollectionViewScrollPositionNearestHorizontalEdge);
  return list->itemAtIndexPath(at);
}

// Scrolls the item out of view first where the list is long enough, so that reaching it brings it
// into view anew.
std::shared_ptr<NSCollectionViewItem> VeltSettingEffectsReachItemAfresh(VLVirtualEffectsPage& page,
                                                                       const NSIndexPath& at) {
  layOutIfUnsized(page);
  const auto& list = page.collectionView();
  auto layout = list->collectionViewLayout();
  auto place = layout ? layout->layoutAttributesForItemAtIndexPath(at) : std::nullopt;
  const auto& scroll = page.imageScrollView();
  const double shown = scroll->contentView()->bounds().size.height;
  // The furthest scroll offset. A list 1000 high with 300 shown gives 700: an item ending at 250
  // is hidden by scrolling to 700, one spanning 800 to 900 by scrolling to 0. With a list 400 high
  // the end is 100, and an item from 50 to 150 meets neither test, so no scroll away happens.
  const double end = std::max(0.0, list->frame().size.height - shown);
  if (place && place->frame.maxY() <= end)
    scroll->scrollClipViewToPoint(scroll->contentView(), {0, end});
  else if (place && place->frame.minY() >= shown)
    scroll->scrollClipViewToPoint(scroll->contentView(), {0, 0});
  return VeltSettingEffectsReachItem(page, at);
}

std::shared_ptr<NSView> VeltSettingEffectsReachSupplementary(VLVirtualEffectsPage& page, const std::string& kind,
                                                            std::int64_t section) {
  layOutIfUnsized(page);
  const auto& list = page.collectionView();
  auto layout = list->collectionViewLayout();
  auto place = layout ? layout->layoutAttributesForSupplementaryViewOfKind(kind, {section, 0}) : std::nullopt;
  // No layout, or no such view in this section.
  if (!place) return nullptr;
  list->scrollRectToVisible(place->frame);
  // Made even when the list did not move (its clip tells it only of a movement).
  list->prepareContentInRect(list->visibleRect());
  return list->supplementaryView(kind, section);
}

std::shared_ptr<NSCollectionViewItem> VeltSettingEffectsItemOrFresh(VLVirtualEffectsPage& page, const NSIndexPath& at) {
  // Never scrolls: when the list has no item there, the page is asked for one directly.
  if (auto made = page.collectionView()->itemAtIndexPath(at)) return made;
  return page.itemForRepresentedObjectAtIndexPath(at);
}

std::shared_ptr<NSView> VeltSettingEffectsSupplementaryOrFresh(VLVirtualEffectsPage& page, const std::string& kind,
                                                              std::int64_t section) {
  if (auto made = page.collectionView()->supplementaryView(kind, section)) return made;
  return page.viewForSupplementaryElementOfKind(kind, {section, 0});
}
