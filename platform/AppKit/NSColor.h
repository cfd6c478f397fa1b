#pragma once

#include <cstdint>
#include <string>

// A colour as code sets it: an RGB pair for the light and dark appearances,
// or a named design token resolved by the kit, with an alpha. Headless, so it
// is compared, not rendered.
class NSColor {
 public:
  NSColor() = default;
  static NSColor withHex(std::uint32_t light, std::uint32_t dark, double alpha = 1.0) {
    NSColor c;
    c.light_ = light;
    c.dark_ = dark;
    c.alpha_ = alpha;
    return c;
  }
  static NSColor withToken(std::string token) {
    NSColor c;
    c.token_ = std::move(token);
    return c;
  }
  static NSColor whiteColor() { return withHex(0xFFFFFF, 0xFFFFFF); }
  static NSColor clearColor() { return withHex(0, 0, 0); }

  NSColor colorWithAlphaComponent(double alpha) const {
    NSColor c = *this;
    c.alpha_ = alpha;
    return c;
  }
  std::uint32_t light() const { return light_; }
  std::uint32_t dark() const { return dark_; }
  double alpha() const { return alpha_; }
  const std::string& token() const { return token_; }
  std::uint32_t resolved(bool dark) const { return dark ? dark_ : light_; }
  bool operator==(const NSColor&) const = default;
  std::string description() const;

 private:
  std::uint32_t light_ = 0;
  std::uint32_t dark_ = 0;
  double alpha_ = 1.0;
  std::string token_;
};
