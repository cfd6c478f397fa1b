#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSColor.h"
#include "Foundation/NSObject.h"

class NSImage;
class VLGradient;

inline constexpr unsigned VLPigmentAllCorners = 15;

// A drawable appearance: fill colour or gradient, corners, border and image.
// A new pigment draws nothing.
class VLPigment : public NSObject {
 public:
  static std::shared_ptr<VLPigment> pigment() { return std::make_shared<VLPigment>(); }
  static std::shared_ptr<VLPigment> pigmentWithColor(NSColor color);

  const std::optional<NSColor>& color() const { return v_.color; }
  void setColor(std::optional<NSColor> color) { v_.color = std::move(color); }
  const std::shared_ptr<VLGradient>& gradient() const { return v_.gradient; }
  void setGradient(std::shared_ptr<VLGradient> gradient) { v_.gradient = std::move(gradient); }
  double cornerRadius() const { return v_.cornerRadius; }
  void setCornerRadius(double radius) { v_.cornerRadius = radius; }
  // CACornerMask bits.
  unsigned cornerMask() const { return v_.cornerMask; }
  void setCornerMask(unsigned mask) { v_.cornerMask = mask; }
  bool masksToBounds() const { return v_.masksToBounds; }
  void setMasksToBounds(bool on) { v_.masksToBounds = on; }
  double borderWidth() const { return v_.borderWidth; }
  void setBorderWidth(double width) { v_.borderWidth = width; }
  const std::optional<NSColor>& borderColor() const { return v_.borderColor; }
  void setBorderColor(std::optional<NSColor> color) { v_.borderColor = std::move(color); }
  const std::shared_ptr<NSImage>& image() const { return v_.image; }
  void setImage(std::shared_ptr<NSImage> image) { v_.image = std::move(image); }

  // Takes every appearance value of the other pigment, keeping this object;
  // nil makes it draw nothing, as a nil pigment's values are all empty.
  virtual void setPigment(const std::shared_ptr<VLPigment>& other);
  bool drawsNothing() const;
  // One line of the values that are set, for printing.
  virtual std::string description() const;

 private:
  struct Values {
    std::optional<NSColor> color;
    std::shared_ptr<VLGradient> gradient;
    double cornerRadius = 0;
    unsigned cornerMask = 0;
    bool masksToBounds = false;
    double borderWidth = 0;
    std::optional<NSColor> borderColor;
    std::shared_ptr<NSImage> image;
  };
  Values v_;
};
