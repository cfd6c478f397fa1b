#pragma once

// Laying out a window as the platform does before it draws or delivers an
// event, and reading frames only after: the constraints of every view under
// the window's content view are solved, and what the evaluator could not
// place is said.

#include <memory>
#include <vector>

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Starling/VLConstraintMaker.h"

namespace velt_testing {

struct LayoutReport {
  VLLayoutResult result;
  // The constraints the evaluator could not evaluate.
  std::vector<NSLayoutConstraint> unevaluated;
  // The constraint-placed views it left without a whole frame.
  std::vector<std::shared_ptr<NSView>> unsolved;

  bool isUnsolved(const NSView& view) const;
};

// The window's content view as the root; a window with none reports nothing.
LayoutReport layOutWindow(const NSWindow& window);

// A view's frame in an ancestor's coordinates (top-left origins).
NSRect frameIn(const NSView& view, const NSView& ancestor);

// The first view under root (depth first, root itself excluded) of type T.
template <class T>
std::shared_ptr<T> findSubview(const std::shared_ptr<NSView>& root) {
  if (!root) return nullptr;
  for (const auto& sub : root->subviews()) {
    if (auto found = std::dynamic_pointer_cast<T>(sub)) return found;
    if (auto found = findSubview<T>(sub)) return found;
  }
  return nullptr;
}

}  // namespace velt_testing
