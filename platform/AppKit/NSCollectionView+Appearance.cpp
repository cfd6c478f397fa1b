/*
 * Keeps the items' appear and disappear calls in step with whether their views sit in the list of
 * a visible window. Code that takes an item's view out calls itemLeft, which queues the item;
 * tellAppearance drains that queue, then corrects one item at a time and searches afresh after
 * each, because an item's call may change the list. The appeared_ flag on an item records which
 * kind of call it was given last.
 */
#include "AppKit/NSCollectionView.h"
#include "AppKit/NSWindow.h"

bool NSCollectionView::isShown() const {
  auto w = window();
  return w && w->isVisible();
}

void NSCollectionView::itemLeft(const std::shared_ptr<NSCollectionViewItem>& item) {
  if (!item) return;
  ++item->exits_;
  if (item->appeared_) left_.push_back(item);
}

std::shared_ptr<NSCollectionViewItem> NSCollectionView::itemOutOfStep(bool shown) const {
  auto outOfStep = [&](const std::shared_ptr<NSCollectionViewItem>& item) {
    return item && item->appeared_ != shown && item->view()->superview().get() == this;
  };
  if (usesContent_) {
    for (const auto& item : contentItems_)
      if (outOfStep(item)) return item;
    return nullptr;
  }
  for (const auto& row : items_)
    for (const auto& item : row)
      if (outOfStep(item)) return item;
  return nullptr;
}

void NSCollectionView::tellExits() {
  auto keep = weak_from_this().lock();  // an item's call may release the list's owner
  while (!left_.empty()) {
    auto item = std::move(left_.front());
    left_.pop_front();
    if (!item->appeared_) continue;
    item->appeared_ = false;
    item->viewWillDisappear();
    item->viewDidDisappear();
  }
}

void NSCollectionView::tellAppearance() {
  // A placing pass tells once it is done, so what an item does from its
  // call is not cut short.
  if (telling_ || placing_) return;
  telling_ = true;
  auto keep = weak_from_this().lock();
  for (;;) {
    tellExits();
    auto item = itemOutOfStep(isShown());
    if (!item) break;
    if (item->appeared_) {
      item->appeared_ = false;
      item->viewWillDisappear();
      item->viewDidDisappear();
      continue;
    }
    item->appeared_ = true;
    // An item that leaves during its own viewWillAppear may still have appeared_ set, its exit
    // only queued; the changed count then holds back viewDidAppear.
    const auto exits = item->exits_;
    item->viewWillAppear();
    if (item->appeared_ && item->exits_ == exits) item->viewDidAppear();
  }
  telling_ = false;
}

void NSCollectionView::viewWindowVisibilityDidChange() {
  NSView::viewWindowVisibilityDidChange();
  tellAppearance();
}
