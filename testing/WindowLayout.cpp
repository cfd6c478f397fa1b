/*
 * Solves a window's constraints, collects what could not be placed, and converts frames between
 * views.
 */
#include "testing/WindowLayout.h"

namespace velt_testing {

bool LayoutReport::isUnsolved(const NSView& view) const {
  for (const auto& v : unsolved)
    if (v.get() == &view) return true;
  return false;
}

LayoutReport layOutWindow(const NSWindow& window) {
  LayoutReport report;
  auto content = window.contentView();
  if (!content) return report;
  report.result = vl_layoutConstraints(content, &report.unevaluated);
  report.unsolved = vl_viewsLeftUnsolved(content);
  return report;
}

NSRect frameIn(const NSView& view, const NSView& ancestor) {
  NSRect frame = view.frame();
  // Stops below the ancestor, whose own origin is not added: x 5 in a parent at 10 gives 15.
  for (auto up = view.superview(); up && up.get() != &ancestor; up = up->superview()) {
    frame.origin.x += up->frame().origin.x;
    frame.origin.y += up->frame().origin.y;
  }
  return frame;
}

}  // namespace velt_testing
