#pragma once

// The realistic-avatar flow's pages as a user works them, on the page of a
// copy on screen: the wizard's, or one shown alone. Each API finds its page
// afresh when made, clicks its controls by the names a user reads, presses
// keys and reads what it shows. Copy is MeetingRACopy or MainRACopy.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "testing/Keys.h"
#include "testing/Realistic/RealisticAvatarRecords.h"
#include "testing/Result.h"

namespace velt_testing {

// A page of the class in the view's tree, in a view that is not hidden.
template <class Page>
std::shared_ptr<Page> RAPageIn(const std::shared_ptr<NSView>& view) {
  if (!view || view->isHidden()) return nullptr;
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(view))
    if (auto page = std::dynamic_pointer_cast<Page>(base->controller())) return page;
  for (const auto& sub : view->subviews())
    if (auto page = RAPageIn<Page>(sub)) return page;
  return nullptr;
}

// The newest visible window's page of the class.
template <class Page>
std::shared_ptr<Page> RAPageOnScreen() {
  auto windows = NSApplication::shared().windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if ((*it)->isVisible())
      if (auto page = RAPageIn<Page>((*it)->contentView())) return page;
  return nullptr;
}

template <class Copy>
class RealisticAvatarStepTestApi {
 public:
  using Pack = typename Copy::Pack;

  template <class Page>
  static std::shared_ptr<Page> pageIn(const std::shared_ptr<NSView>& view) {
    return RAPageIn<Page>(view);
  }
  template <class Page>
  static std::shared_ptr<Page> onScreen() {
    return RAPageOnScreen<Page>();
  }
  static void layOut(const std::shared_ptr<NSWindow>& window) {
    if (window && window->contentView()) vl_layoutConstraints(window->contentView());
  }
  // Tab moves to the next view of the window that takes the keyboard
  // (shown, enabled, accepting), in the tree's order, round the end.
  static void tab(NSWindow& window) {
    std::vector<std::shared_ptr<NSView>> order;
    std::function<void(const std::shared_ptr<NSView>&)> walk = [&](const std::shared_ptr<NSView>& view) {
      if (view->isHidden()) return;
      auto control = std::dynamic_pointer_cast<NSControl>(view);
      if (view->canBecomeKeyView() && (!control || control->isEnabled())) order.push_back(view);
      for (const auto& sub : view->subviews()) walk(sub);
    };
    if (auto root = window.contentView()) walk(root);
    if (order.empty()) return;
    auto first = window.firstResponder();
    std::size_t at = order.size() - 1;
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i] == first) at = i;
    window.makeFirstResponder(order[(at + 1) % order.size()]);
  }
};

}  // namespace velt_testing
