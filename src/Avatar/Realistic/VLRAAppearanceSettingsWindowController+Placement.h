#pragma once

#include "AppKit/NSGeometry.h"

// Where the appearance panel goes: above its anchor, lined up with the
// anchor's left edge, kept a margin inside the visible frame's right edge
// and then its left edge, which wins; below the anchor when there is no room
// above (nothing checks the bottom). All in screen points, origin at the
// lower left.
namespace vl_appearance_panel {
inline constexpr double kMargin = 8;

inline NSRect panelFrame(NSSize size, NSRect anchorOnScreen, NSRect visibleFrame) {
  double x = anchorOnScreen.minX();
  if (x + size.width > visibleFrame.maxX() - kMargin) x = visibleFrame.maxX() - kMargin - size.width;
  if (x < visibleFrame.minX() + kMargin) x = visibleFrame.minX() + kMargin;
  double y = anchorOnScreen.maxY() + kMargin;
  if (y + size.height > visibleFrame.maxY() - kMargin) y = anchorOnScreen.minY() - kMargin - size.height;
  return {{x, y}, size};
}
}  // namespace vl_appearance_panel
