#pragma once

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"

// The kit's numbered typography styles; sizes are the stand-in's own.
inline NSFont fontWithTypograph(int style, bool italic) {
  static constexpr double sizes[] = {28, 24, 20, 17, 15, 14, 13, 12, 11, 10};
  double size = style >= 0 && style < 10 ? sizes[style] : 13;
  return NSFont{style, italic, size};
}

// The kit's body text.
inline NSFont bodyFont() { return fontWithTypograph(6, false); }

inline NSStringAttributes stringAttributesWithColor(const NSColor& color, const NSFont& font, int alignment) {
  return NSStringAttributes{color, font, alignment};
}
