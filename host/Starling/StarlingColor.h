#pragma once

#include <cstdint>
#include <map>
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
  static NSColor vlBackgroundColor() { return NSColor::withToken("vlBackgroundColor"); }
  static NSColor vlDark() { return NSColor::withToken("vlDark"); }
  static NSColor vlBlue() { return NSColor::withToken("vlBlue"); }
  static NSColor vlPriTextColor() { return NSColor::withToken("vlPriTextColor"); }
  static NSColor vlSecTextColor() { return NSColor::withToken("vlSecTextColor"); }
  static NSColor vlTertiaryTextColor() { return NSColor::withToken("vlTertiaryTextColor"); }
  static NSColor vlWhiteColor() { return NSColor::withToken("vlWhiteColor"); }
  static NSColor vlBlackColor() { return NSColor::withToken("vlBlackColor"); }
  static NSColor vlBtnPriHoverBgColor() { return NSColor::withToken("vlBtnPriHoverBgColor"); }
  static NSColor vlBtnTriHoverBgColor() { return NSColor::withToken("vlBtnTriHoverBgColor"); }
  static NSColor vlClearColor() { return NSColor::clearColor(); }
  // vlLineColor of NSColor: the kit's separator colour.
  static NSColor vlLineColor() { return NSColor::withToken("vlLineColor"); }
  static NSColor vlFocusBlueColor() { return NSColor::withToken("vlFocusBlueColor"); }
  static NSColor vlPlaceholderStringColor() { return NSColor::withToken("vlPlaceholderStringColor"); }

  static NSColor fillSuccess() { return NSColor::withToken("fillSuccess"); }
  static NSColor fillDefault() { return NSColor::withToken("fillDefault"); }
  static NSColor fillSubtleNeutral() { return NSColor::withToken("fillSubtleNeutral"); }
  static NSColor fillContrarySubtleTransparent() { return NSColor::withToken("fillContrarySubtleTransparent"); }
  static NSColor fillBlendTransparent() { return NSColor::withToken("fillBlendTransparent"); }
  static NSColor borderPrimary() { return NSColor::withToken("borderPrimary"); }
  static NSColor borderSubtleNeutral() { return NSColor::withToken("borderSubtleNeutral"); }
  static NSColor subtleNeutralHover() { return NSColor::withToken("subtleNeutralHover"); }
  static NSColor subtleNeutralHovered() { return NSColor::withToken("subtleNeutralHovered"); }
  static NSColor subtleNeutralPressed() { return NSColor::withToken("subtleNeutralPressed"); }
  static NSColor textStrongNeutral() { return NSColor::withToken("textStrongNeutral"); }
  static NSColor textNeutral() { return NSColor::withToken("textNeutral"); }

  static NSColor colorWithLightHex(std::uint32_t light, std::uint32_t dark) { return NSColor::withHex(light, dark); }
  // The base colour, replaced by the override of the kit theme in force
  // (keys are theme names).
  static NSColor colorWithColor(const NSColor& base, std::map<std::uint32_t, NSColor> themes) {
    return NSColor::withThemes(base, std::move(themes));
  }
  // The same from a hex base: 0xRRGGBB is opaque, 0xAARRGGBB carries its alpha.
  static NSColor colorWithHex(std::uint32_t hex, std::map<std::uint32_t, NSColor> themes);
  // The colour's dark-appearance form, fixed in both appearances; a token
  // the kit has no values for stays as it is.
  static NSColor darkColor(const NSColor& color);
  // 0xAARRGGBB of the light appearance; 0 for a token without values.
  static std::uint32_t hexARGB(const NSColor& color);
};
