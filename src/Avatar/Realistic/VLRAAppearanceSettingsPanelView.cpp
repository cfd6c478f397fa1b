/*
 * Gives keyboard focus and accessibility one shared list: the panel's ordered views without null
 * or hidden ones, filtered afresh on each call so it follows rows being shown or hidden.
 */
#include "Avatar/Realistic/VLRAAppearanceSettingsPanelView.h"

#include "AppKit/NSAccessibility.h"
#include "Foundation/VLThreadCheck.h"

std::vector<std::shared_ptr<NSView>> VLRAAppearanceSettingsPanelView::visibleOrderedFocusViews() const {
  VL_CHECK_MAIN_THREAD();
  std::vector<std::shared_ptr<NSView>> visible;
  for (const auto& view : orderedFocusViews_)
    if (view && !view->isHidden()) visible.push_back(view);
  return visible;
}

std::vector<std::shared_ptr<NSView>> VLRAAppearanceSettingsPanelView::canBecomeKeySubViews() const {
  return visibleOrderedFocusViews();
}

std::vector<std::shared_ptr<NSView>> VLRAAppearanceSettingsPanelView::accessibilityChildren() const {
  VL_CHECK_MAIN_THREAD();
  auto children = NSAccessibilityUnignoredChildren(visibleOrderedFocusViews());
  if (!children.empty()) return children;
  std::vector<std::shared_ptr<NSView>> own;
  // Reached when no focus view is exposed. An explicitly set list wins over the subviews even if
  // its entries have expired and the result is empty.
  if (const auto& set = VLBaseView::accessibilityChildren()) {
    for (const auto& weak : *set)
      if (auto view = weak.lock()) own.push_back(view);
    return own;
  }
  return NSAccessibilityUnignoredChildren(subviews());
}
