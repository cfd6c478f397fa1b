/*
 * Turns tokens and hex numbers into colours, and colours back into one ARGB number. Both darkColor
 * and hexARGB send tokens through colorWithTokenName, which looks them up in the table below; a
 * token missing there comes back still a token.
 */
#include "Starling/StarlingColor.h"

#include <cmath>

namespace {
struct TokenForm {
  std::uint32_t light;
  std::uint32_t dark;
  double alpha;
};

// The stand-in's own values for the tokens that code fixes to one appearance.
const std::map<std::string, TokenForm>& tokenForms() {
  static const std::map<std::string, TokenForm> forms = {
      {"textStrongNeutral", {0x131619, 0xFFFFFF, 1.0}},     {"borderSubtleNeutral", {0xEDEDF0, 0x2E2E33, 1.0}},
      {"subtleNeutralPressed", {0x000000, 0xFFFFFF, 0.12}}, {"subtleNeutralHover", {0x000000, 0xFFFFFF, 0.06}},
      {"subtleNeutralHovered", {0x000000, 0xFFFFFF, 0.08}}, {"fillBlendTransparent", {0xFFFFFF, 0x000000, 0.4}},
  };
  return forms;
}
}  // namespace

NSColor StarlingColor::colorWithTokenName(const std::string& token, bool dark) {
  auto it = tokenForms().find(token);
  if (it == tokenForms().end()) return NSColor::withToken(token);
  std::uint32_t value = dark ? it->second.dark : it->second.light;
  // The same value goes in for light and dark, so the result no longer follows the appearance.
  return NSColor::withHex(value, value, it->second.alpha);
}

NSColor StarlingColor::colorWithHex(std::uint32_t hex, std::map<std::uint32_t, NSColor> themes) {
  // 0x80FF0000 exceeds 0xFFFFFF, so its top byte gives 128/255, about 0.5. A top byte of zero does
  // not, so 0x00FF0000 is opaque.
  double alpha = hex > 0xFFFFFF ? ((hex >> 24) & 0xFF) / 255.0 : 1.0;
  return NSColor::withThemes(NSColor::withHex(hex & 0xFFFFFF, hex & 0xFFFFFF, alpha), std::move(themes));
}

NSColor StarlingColor::darkColor(const NSColor& color) {
  if (!color.token().empty()) return colorWithTokenName(color.token(), true);
  return NSColor::withHex(color.dark(), color.dark(), color.darkAlpha());
}

std::uint32_t StarlingColor::hexARGB(const NSColor& color) {
  NSColor fixed = color.token().empty() ? color : colorWithTokenName(color.token(), false);
  if (!fixed.token().empty()) return 0;
  // Rounded, not cut: subtleNeutralPressed has 0.12 * 255 = 30.6, so 31, and returns 0x1F000000.
  auto alpha = static_cast<std::uint32_t>(std::lround(fixed.alpha() * 255));
  return alpha << 24 | fixed.light();
}
