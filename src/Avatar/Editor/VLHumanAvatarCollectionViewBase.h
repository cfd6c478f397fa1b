#pragma once

#include <memory>

#include "AppKit/NSAccessibility.h"
#include "AppKit/NSCollectionView.h"
#include "AppKit/NSWindow.h"

// The grid's collection view: a cell per record (array content), a click
// only selecting when it lands in a cell, Tab left to the window. Screen
// readers see a group.
template <class Copy>
class VLHumanAvatarCollectionViewBase : public NSCollectionView {
 public:
  using Self = typename Copy::CollectionView;
  using Model = typename Copy::ElementModel;
  using Item = typename Copy::CollectionViewItem;
  using ElementView = typename Copy::ElementView;
  static constexpr std::uint16_t kTabKeyCode = 48;

  VLHumanAvatarCollectionViewBase() {
    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityGroupRole);
    setAccessibilityRoleDescription("");
  }

  std::shared_ptr<ElementView> elementView() const { return elementView_.lock(); }
  void setElementView(std::weak_ptr<ElementView> view) { elementView_ = std::move(view); }

  std::shared_ptr<NSCollectionViewItem> newItemForRepresentedObject(const std::shared_ptr<NSObject>& object) override {
    auto item = Item::initWithRepresentedObject(std::dynamic_pointer_cast<Model>(object));
    if (auto grid = elementView())
      item->setDelegate(std::static_pointer_cast<typename Copy::CollectionViewItemDelegate>(grid));
    return item;
  }

  // A click between or after the cells never clears the selection.
  void mouseDown(const NSEvent& event) override {
    NSPoint point = convertPointFromWindow(event.locationInWindow);
    auto cells = subviews();
    for (const auto& cell : cells)
      if (cell->frame().contains(point)) return NSCollectionView::mouseDown(event);
  }
  void keyDown(const NSEvent& event) override {
    if (event.keyCode != kTabKeyCode) return NSCollectionView::keyDown(event);
    if (auto w = window()) w->keyDown(event);
  }

 private:
  std::weak_ptr<ElementView> elementView_;
};
