#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

// A colour as code sets it: an RGB pair for the light and dark appearances,
// each with its alpha, or a named design token resolved by the kit. A kit
// colour may also carry overrides keyed by the kit theme's name, used while
// that theme is in force. Headless, so it is compared, not rendered.
class NSColor {
 public:
  NSColor() = default;
  static NSColor withHex(std::uint32_t light, std::uint32_t dark, double alpha = 1.0) {
    return withHex(light, dark, alpha, alpha);
  }
  static NSColor withHex(std::uint32_t light, std::uint32_t dark, double lightAlpha, double darkAlpha) {
    NSColor c;
    c.light_ = light;
    c.dark_ = dark;
    c.alpha_ = lightAlpha;
    c.darkAlpha_ = darkAlpha;
    return c;
  }
  static NSColor withToken(std::string token) {
    NSColor c;
    c.token_ = std::move(token);
    return c;
  }
  // The base colour, with the colour to use under each named kit theme.
  static NSColor withThemes(NSColor base, std::map<std::uint32_t, NSColor> overrides);
  // A colour that fills with an image; it has no RGB components.
  static NSColor withPatternImage(std::string imageName) {
    NSColor c;
    c.pattern_ = std::move(imageName);
    return c;
  }
  static NSColor whiteColor() { return withHex(0xFFFFFF, 0xFFFFFF); }
  static NSColor clearColor() { return withHex(0, 0, 0); }
  static NSColor blackColor() { return withHex(0, 0, 0); }
  // A grey, 0 black to 1 white, in both appearances.
  static NSColor colorWithWhite(double white, double alpha) {
    auto level = static_cast<std::uint32_t>(white <= 0 ? 0 : white >= 1 ? 255 : white * 255 + 0.5);
    std::uint32_t hex = level << 16 | level << 8 | level;
    return withHex(hex, hex, alpha);
  }

  NSColor colorWithAlphaComponent(double alpha) const {
    NSColor c = *this;
    c.alpha_ = c.darkAlpha_ = alpha;
    return c;
  }
  std::uint32_t light() const { return light_; }
  std::uint32_t dark() const { return dark_; }
  // The light appearance's alpha.
  double alpha() const { return alpha_; }
  double darkAlpha() const { return darkAlpha_; }
  const std::string& token() const { return token_; }
  std::uint32_t resolved(bool dark) const { return dark ? dark_ : light_; }
  // The light appearance's components, 0 to 1.
  double redComponent() const { return ((light_ >> 16) & 0xFF) / 255.0; }
  double greenComponent() const { return ((light_ >> 8) & 0xFF) / 255.0; }
  double blueComponent() const { return (light_ & 0xFF) / 255.0; }
  // The colour in the sRGB space; nil for a colour that has none (a pattern).
  std::optional<NSColor> colorUsingSRGBColorSpace() const {
    if (!pattern_.empty()) return std::nullopt;
    return *this;
  }
  const std::string& patternImageName() const { return pattern_; }
  bool hasThemeOverrides() const { return themes_ != nullptr; }
  // The colour shown while the kit theme of that name is in force.
  NSColor forTheme(std::uint32_t themeName) const;
  bool operator==(const NSColor& other) const;
  std::string description() const;

 private:
  std::uint32_t light_ = 0;
  std::uint32_t dark_ = 0;
  double alpha_ = 1.0;
  double darkAlpha_ = 1.0;
  std::string token_;
  std::string pattern_;
  std::shared_ptr<const std::map<std::uint32_t, NSColor>> themes_;
};
