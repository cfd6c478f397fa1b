#pragma once

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"

// The kit's text colours of popovers and links, and its attribute helper.
inline NSColor vlPopoverTextColor() { return NSColor::withToken("vlPopoverTextColor"); }
inline NSColor vlBlue() { return NSColor::withToken("vlBlue"); }

// The attributes of text in the system font of that size, centred or not.
inline NSStringAttributes attributesWithColor(NSColor color, double fontSize, bool center) {
  constexpr int kAlignmentCenter = 1;  // the kit's centre alignment
  NSStringAttributes attributes;
  attributes.color = std::move(color);
  attributes.font = NSFont::systemFontOfSize(fontSize);
  attributes.alignment = center ? kAlignmentCenter : 0;
  return attributes;
}
