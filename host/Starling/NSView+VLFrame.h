#pragma once

#include "AppKit/NSView.h"

// The kit's frame accessors on any view. The tail is the right edge and the
// bottom the maximum-Y edge, which is the bottom in a flipped superview.
inline double vl_width(const NSView& view) { return view.frame().size.width; }
inline double vl_height(const NSView& view) { return view.frame().size.height; }
inline void vl_setWidth(NSView& view, double width) { view.setFrameSize({width, vl_height(view)}); }
inline void vl_setHeight(NSView& view, double height) { view.setFrameSize({vl_width(view), height}); }
inline void vl_setTail(NSView& view, double tail) {
  view.setFrameOrigin({tail - vl_width(view), view.frame().origin.y});
}
inline void vl_setBottom(NSView& view, double bottom) {
  view.setFrameOrigin({view.frame().origin.x, bottom - vl_height(view)});
}
