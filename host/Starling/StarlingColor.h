#pragma once

#include <string>

#include "AppKit/NSColor.h"

// The kit's colours: design tokens and the named colours of its NSColor
// category. Tokens stay tokens; the kit resolves them when it renders.
class StarlingColor {
 public:
  static NSColor colorWithTokenName(const std::string& token) { return NSColor::withToken(token); }
  // A token's fixed form for one appearance, for drawing into images that
  // cannot follow the appearance; unknown tokens stay tokens.
  static NSColor colorWithTokenName(const std::string& token, bool dark);
  static NSColor vlBackground() { return NSColor::withToken("vlBackground"); }
  static NSColor vlPriTextColor() { return NSColor::withToken("vlPriTextColor"); }
  static NSColor vlBtnPriHoverBgColor() { return NSColor::withToken("vlBtnPriHoverBgColor"); }
  static NSColor vlBtnTriHoverBgColor() { return NSColor::withToken("vlBtnTriHoverBgColor"); }
};
