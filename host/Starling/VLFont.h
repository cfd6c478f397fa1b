/*
 * Builds each named font from a numbered typography style or a system font of the given size.
 * Variants set their flag on a local copy, so bodyBold and bodyFont share style 6 and differ only
 * in bold.
 */
#pragma once

#include "AppKit/NSFont.h"
#include "Starling/VLTypography.h"

// The kit's named fonts, over its typography styles.
struct VLFont {
  static NSFont bodyFont() { return fontWithTypograph(6, false); }
  static NSFont bodyBold() {
    auto font = bodyFont();
    font.bold = true;
    return font;
  }
  static NSFont bodyLargeBold() {
    auto font = fontWithTypograph(4, false);
    font.bold = true;
    return font;
  }
  static NSFont subtitle() { return fontWithTypograph(7, false); }
};

// The kit's system font categories.
inline NSFont vlBoldSystemFontOfSize(double size) { return NSFont::boldSystemFontOfSize(size); }
inline NSFont lightSystemFontOfSize(double size) {
  auto font = NSFont::systemFontOfSize(size);
  font.light = true;
  return font;
}
