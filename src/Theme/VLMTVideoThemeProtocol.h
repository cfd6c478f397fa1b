/*
 * Lets code read and replace a tile theme's backsplash, gap, corner radius and background without
 * depending on the concrete class.
 */
#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSColor.h"

class VLPigment;

// What the meeting window asks of a video-tile theme (VLMTVideoTheme).
class VLMTVideoThemeProtocol {
 public:
  // Virtual so that deleting through a protocol pointer also destroys the concrete theme.
  virtual ~VLMTVideoThemeProtocol() = default;
  virtual std::shared_ptr<VLPigment> backsplash() const = 0;
  virtual void setBacksplash(std::shared_ptr<VLPigment> backsplash) = 0;
  virtual double videoTileGap() const = 0;
  virtual void setVideoTileGap(double gap) = 0;
  virtual double cornerRadius() const = 0;
  virtual void setCornerRadius(double radius) = 0;
  virtual std::optional<NSColor> videoBackground() const = 0;
  virtual void setVideoBackground(std::optional<NSColor> color) = 0;
};
