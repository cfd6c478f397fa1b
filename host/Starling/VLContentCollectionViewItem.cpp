/*
 * Keeps an item's hover, selection and accessibility state, and redraws through refreshUI when
 * hover, selection or a subview's keyboard focus changes. The hover and selection setters call
 * loadViewIfNeeded first, so configUI has run before they touch views. One weak slot, shared by
 * all items, remembers which item the pointer is on, and movePointerOntoItem hands hover from the
 * old item to the new.
 */
#include "Starling/VLContentCollectionViewItem.h"

#include "Foundation/NSRunLoop.h"
#include "Starling/Controls.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLContentCollectionView.h"

void VLContentCollectionViewItem::loadViewIfNeeded() {
  if (loaded_) return;
  // Set before configUI runs, so a call back in from an override returns at once instead of
  // building the views twice.
  loaded_ = true;
  configUI();
}

void VLContentCollectionViewItem::configUI() {
  const auto& root = view();
  for (const auto& sub : {trackingView(), std::static_pointer_cast<NSView>(hoverView())}) {
    // Must precede the constraints, which are installed on the parent, or on the view itself when
    // it has none.
    root->addSubview(sub);
    vl_makeConstraints(sub, [&](VLConstraintMaker& make) {
      make.top().equalTo(root);
      make.left().equalTo(root);
      make.bottom().equalTo(root);
      make.right().equalTo(root);
    });
  }
}

void VLContentCollectionViewItem::setVLHovered(bool hovered) {
  loadViewIfNeeded();
  hovered_ = hovered;
  // An item without the hover effect still records hovered, but its hover view stays hidden.
  hoverView()->setHidden(!(hovered && supportHoverEffect()));
  refreshUI();
}

void VLContentCollectionViewItem::setVLSelected(bool selected) {
  loadViewIfNeeded();
  selected_ = selected;
  refreshUI();
}

bool VLContentCollectionViewItem::setVLSelectedWithSelectableCheck(bool selected) {
  auto view = std::dynamic_pointer_cast<VLContentCollectionView>(collectionView());
  auto delegate = view ? view->vlDelegate() : nullptr;
  // A delegate that no longer exists counts as a refusal, and the state stays as it was.
  if (!delegate || !delegate->collectionViewShouldChangeVLSelect(*view, selected, indexPath())) return false;
  // The state changes before the delegate is told, so isVLSelected already gives the new value
  // inside that callback.
  setVLSelected(selected);
  delegate->collectionViewChangeVLSelected(*view, selected, indexPath());
  return true;
}

const std::shared_ptr<NSView>& VLContentCollectionViewItem::trackingView() {
  if (!trackingView_) trackingView_ = std::make_shared<NSView>();
  return trackingView_;
}

const std::shared_ptr<VLBaseView>& VLContentCollectionViewItem::hoverView() {
  if (!hoverView_) {
    hoverView_ = std::make_shared<VLBaseView>();
    hoverView_->setHidden(true);
  }
  return hoverView_;
}

void VLContentCollectionViewItem::setVlAccessibilityValue(std::string value) {
  accessibilityValue_ = std::move(value);
  updateAccessibilityDescription();
}

void VLContentCollectionViewItem::setVlAccessibilityPosition(std::string position) {
  accessibilityPosition_ = std::move(position);
  updateAccessibilityDescription();
}

void VLContentCollectionViewItem::updateAccessibilityDescription() {
  view()->setAccessibilityElement(true);
  if (!accessibilityValue_.empty()) view()->setAccessibilityLabel(accessibilityValue_);
  valueDescription_ = accessibilityPosition_;
}

namespace {
std::weak_ptr<VLContentCollectionViewItem>& pointerItem() {
  static std::weak_ptr<VLContentCollectionViewItem> item;
  return item;
}
}  // namespace

namespace starling_controls {
void movePointerOntoItem(const std::shared_ptr<VLContentCollectionViewItem>& item) {
  auto previous = pointerItem().lock();
  if (previous == item) return;
  // The slot moves before either hover call, so code run by them sees the new item from
  // itemUnderPointer. A null item only ends the previous hover.
  pointerItem() = item;
  if (previous) previous->setVLHovered(false);
  if (item) item->setVLHovered(true);
}
std::shared_ptr<VLContentCollectionViewItem> itemUnderPointer() { return pointerItem().lock(); }
void resetPointer() { pointerItem().reset(); }
}  // namespace starling_controls

void VLContentCollectionViewItem::contentCollectionSubviewBecomeFirstResponder(NSView&) { refreshUI(); }
// The window asks before it moves the keyboard away: redraw once it has.
void VLContentCollectionViewItem::contentCollectionSubviewResignFirstResponder(NSView&) {
  auto weak = weakSelf(this);
  // The block holds the item weakly, so an item released before the run loop gets here is skipped.
  NSRunLoop::mainRunLoop().performAfterDelay(this, "refreshUI", 0, [weak] {
    if (auto self = weak.lock()) self->refreshUI();
  });
}
