#pragma once

#include <cstdint>

#include "AppKit/NSColor.h"

// An appearance-dependent colour from a light and a dark RGB value.
inline NSColor VLHexColor(std::uint32_t light, std::uint32_t dark) { return NSColor::withHex(light, dark); }
inline NSColor VLHexColorWithAlpha(std::uint32_t light, std::uint32_t dark, double lightAlpha, double darkAlpha) {
  return NSColor::withHex(light, dark, lightAlpha, darkAlpha);
}
// The same colour in both appearances.
inline NSColor NSColorFromHex(std::uint32_t hex) { return NSColor::withHex(hex, hex); }
inline NSColor NSColorFromHexWithAlpha(std::uint32_t hex, double alpha) { return NSColor::withHex(hex, hex, alpha); }
// An opaque or translucent colour from 0-255 channels.
inline NSColor NSColorRGBA(std::uint32_t red, std::uint32_t green, std::uint32_t blue, double alpha) {
  std::uint32_t hex = ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8) | (blue & 0xFFu);
  return NSColor::withHex(hex, hex, alpha);
}
