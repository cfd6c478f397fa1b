#pragma once

#include "AppKit/NSEvent.h"
#include "AppKit/NSView.h"

// Where the pointer is now, in the view's coordinates.
inline NSPoint locationInView(const NSView& view) { return view.convertPointFromWindow(NSEvent::mouseLocation()); }
