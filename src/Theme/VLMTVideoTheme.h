/*
 * Stores the colours and measurements of video tiles behind plain getters and setters. A
 * default-constructed object has zero measurements, empty colours and no backsplash, so
 * themeForName is the way to get a usable one. The members marked override are reachable through
 * VLMTVideoThemeProtocol; the others need the concrete type. setTheme later refreshes an existing
 * object from another one.
 */
#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"
#include "Theme/VLMTVideoThemeProtocol.h"

class VLPigment;

// Video tiles of one size. Colours that differ between themes carry per-theme
// overrides, so every name builds the same values.
class VLMTVideoTheme : public NSObject, public VLMTVideoThemeProtocol {
 public:
  // The size is a plain long, so other values compile. They match neither branch in themeForName
  // and get only the values shared by both sizes.
  static constexpr long kLargeTiles = 1;
  static constexpr long kSmallTiles = 0;

  // Returns a new object on each call, so changing one result through its setters does not affect
  // another.
  static std::shared_ptr<VLMTVideoTheme> themeForName(VLThemeName name, long size);
  // Does nothing when given null. Otherwise it copies the other theme's values and leaves the
  // other object as it is.
  void setTheme(const std::shared_ptr<VLMTVideoTheme>& other);

  std::shared_ptr<VLPigment> backsplash() const override { return backsplash_; }
  // Swaps the pointer, whereas setTheme writes into the pigment already held. Code that kept the
  // old pigment no longer follows this theme after this call, and a null here makes later setTheme
  // calls skip the backsplash.
  void setBacksplash(std::shared_ptr<VLPigment> backsplash) override { backsplash_ = std::move(backsplash); }
  double videoTileGap() const override { return videoTileGap_; }
  void setVideoTileGap(double gap) override { videoTileGap_ = gap; }
  double cornerRadius() const override { return cornerRadius_; }
  void setCornerRadius(double radius) override { cornerRadius_ = radius; }
  std::optional<NSColor> videoBackground() const override { return videoBackground_; }
  void setVideoBackground(std::optional<NSColor> color) override { videoBackground_ = std::move(color); }
  long cornerType() const { return cornerType_; }
  void setCornerType(long type) { cornerType_ = type; }
  double themeBorderWidth() const { return themeBorderWidth_; }
  void setThemeBorderWidth(double width) { themeBorderWidth_ = width; }
  // Returned by reference, unlike videoBackground, so the result is valid only while the theme
  // lives and shows later changes. Copy it to keep a value across setTheme.
  const std::optional<NSColor>& themeBorder() const { return themeBorder_; }
  void setThemeBorder(std::optional<NSColor> color) { themeBorder_ = std::move(color); }
  double activeBorderWidth() const { return activeBorderWidth_; }
  void setActiveBorderWidth(double width) { activeBorderWidth_ = width; }
  const std::optional<NSColor>& activeBorder() const { return activeBorder_; }
  void setActiveBorder(std::optional<NSColor> color) { activeBorder_ = std::move(color); }
  const std::optional<NSColor>& infoBackground() const { return infoBackground_; }
  void setInfoBackground(std::optional<NSColor> color) { infoBackground_ = std::move(color); }
  const std::optional<NSColor>& infoHoverBackground() const { return infoHoverBackground_; }
  void setInfoHoverBackground(std::optional<NSColor> color) { infoHoverBackground_ = std::move(color); }
  double infoHeight() const { return infoHeight_; }
  void setInfoHeight(double height) { infoHeight_ = height; }
  double controlHeight() const { return controlHeight_; }
  void setControlHeight(double height) { controlHeight_ = height; }
  double infoCornerRadius() const { return infoCornerRadius_; }
  void setInfoCornerRadius(double radius) { infoCornerRadius_ = radius; }
  double infoSpacing() const { return infoSpacing_; }
  void setInfoSpacing(double spacing) { infoSpacing_ = spacing; }
  NSEdgeInsets infoEdgeMargin() const { return infoEdgeMargin_; }
  void setInfoEdgeMargin(NSEdgeInsets insets) { infoEdgeMargin_ = insets; }
  NSEdgeInsets infoEdgePadding() const { return infoEdgePadding_; }
  void setInfoEdgePadding(NSEdgeInsets insets) { infoEdgePadding_ = insets; }

 private:
  // Shared with whoever calls backsplash(), so a change made inside the pigment is visible to them
  // as well.
  std::shared_ptr<VLPigment> backsplash_;
  double videoTileGap_ = 0;
  double cornerRadius_ = 0;
  std::optional<NSColor> videoBackground_;
  long cornerType_ = 0;
  // Set by themeForName only for the two known sizes, 6 for large and 3 for small.
  double themeBorderWidth_ = 0;
  std::optional<NSColor> themeBorder_;
  double activeBorderWidth_ = 0;
  std::optional<NSColor> activeBorder_;
  std::optional<NSColor> infoBackground_;
  std::optional<NSColor> infoHoverBackground_;
  double infoHeight_ = 0;
  // The same 24 for both sizes, while infoHeight_ is 24 or 16.
  double controlHeight_ = 0;
  double infoCornerRadius_ = 0;
  double infoSpacing_ = 0;
  NSEdgeInsets infoEdgeMargin_;
  NSEdgeInsets infoEdgePadding_;
};
