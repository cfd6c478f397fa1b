#pragma once

#include <any>
#include <memory>

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

// The kit's category on NSView: keyboard focus moves to the next (previous)
// key view of the view's window; NO when it did not move.
inline bool vlSelectNextKeyView(NSView& view) {
  auto window = view.window();
  return window && window->selectNextKeyView();
}
inline bool vlSelectPreviousKeyView(NSView& view) {
  auto window = view.window();
  return window && window->selectPreviousKeyView();
}

// The kit's preferred key views: the view Tab (Shift-Tab) moves to from this
// one instead of the default order. Held weakly; nil when none is set.
namespace vl_keyview {
inline const char kNext = 0, kPrevious = 0;
inline std::shared_ptr<NSView> preferred(const NSView& view, const void* key) {
  auto* value = view.associatedValue(key);
  auto* weak = value ? std::any_cast<std::weak_ptr<NSView>>(value) : nullptr;
  return weak ? weak->lock() : nullptr;
}
}  // namespace vl_keyview

inline void vl_setPreferNextKeyView(NSView& view, const std::shared_ptr<NSView>& next) {
  view.setAssociatedValue(&vl_keyview::kNext, std::weak_ptr<NSView>(next));
}
inline void vl_setPreferPreviousKeyView(NSView& view, const std::shared_ptr<NSView>& previous) {
  view.setAssociatedValue(&vl_keyview::kPrevious, std::weak_ptr<NSView>(previous));
}
inline std::shared_ptr<NSView> vl_preferNextKeyView(const NSView& view) {
  return vl_keyview::preferred(view, &vl_keyview::kNext);
}
inline std::shared_ptr<NSView> vl_preferPreviousKeyView(const NSView& view) {
  return vl_keyview::preferred(view, &vl_keyview::kPrevious);
}
// removePreferKeyViews: the default order applies again.
inline void vl_removePreferKeyViews(NSView& view) {
  view.setAssociatedValue(&vl_keyview::kNext, std::weak_ptr<NSView>());
  view.setAssociatedValue(&vl_keyview::kPrevious, std::weak_ptr<NSView>());
  view.removePreferKeyViews();
}

#include <vector>

#include "Starling/VLkeyViewProtocal.h"

// The order the kit's key-view loop walks a subtree: a view that names its
// key subviews (VLkeyViewProtocal) stands for them, in its order, each
// walked the same way (naming none, it is walked as any view); other shown
// views that take the keyboard come in, then their subviews. Hidden views
// and their subtrees are left out.
inline void vl_appendKeyViews(const std::shared_ptr<NSView>& view, std::vector<std::shared_ptr<NSView>>& out) {
  if (!view || view->isHidden()) return;
  if (auto* keyed = dynamic_cast<const VLkeyViewProtocal*>(view.get())) {
    auto named = keyed->canBecomeKeySubViews();
    if (!named.empty()) {
      for (const auto& sub : named) vl_appendKeyViews(sub, out);
      return;
    }
  }
  if (view->canBecomeKeyView()) out.push_back(view);
  for (const auto& sub : view->subviews()) vl_appendKeyViews(sub, out);
}
inline std::vector<std::shared_ptr<NSView>> vl_keyViewLoop(const std::shared_ptr<NSView>& root) {
  std::vector<std::shared_ptr<NSView>> out;
  vl_appendKeyViews(root, out);
  return out;
}
