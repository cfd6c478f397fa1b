/*
 * Fills in the look of video tiles for one tile size and copies it between theme objects. The
 * theme name is not read: colours that vary by theme carry their overrides with them, so only the
 * size changes the result. Values common to both sizes are set first, then the size branch adds or
 * replaces measurements.
 */
#include "Theme/VLMTVideoTheme.h"

#include "AppKit/CALayer.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"
#include "Theme/VLMTTheme.h"

std::shared_ptr<VLMTVideoTheme> VLMTVideoTheme::themeForName(VLThemeName, long size) {
  auto theme = std::make_shared<VLMTVideoTheme>();
  auto backsplash = VLPigment::pigment();
  backsplash->setCornerRadius(10);
  backsplash->setCornerMask(kCALayerMinXMinYCorner | kCALayerMaxXMinYCorner);
  theme->backsplash_ = backsplash;
  theme->videoTileGap_ = 6;
  // Survives only for a size that is neither large nor small; the branches below replace it with
  // 18 or 11. Such a size also leaves the border width, info height, info corner radius and info
  // spacing at zero.
  theme->cornerRadius_ = 10;
  theme->cornerType_ = 0;
  // Names without an override here, classic and custom among them, use the default fill.
  theme->videoBackground_ =
      StarlingColor::colorWithColor(StarlingColor::fillDefault(), {{VLThemeNameBloom, NSColorFromHex(0x2C4A91)},
                                                                   {VLThemeNameRose, NSColorFromHex(0x913044)},
                                                                   {VLThemeNameAgave, NSColorFromHex(0x29676B)}});
  theme->themeBorder_ = StarlingColor::colorWithHex(0x1C1A1D, {{VLThemeNameClassic, VLMTTheme::classicColor()},
                                                               {VLThemeNameBloom, VLMTTheme::bloomColor()},
                                                               {VLThemeNameAgave, VLMTTheme::agaveColor()},
                                                               {VLThemeNameRose, VLMTTheme::roseColor()},
                                                               {VLThemeNameCustom, VLMTTheme::classicColor()}});
  theme->activeBorderWidth_ = 3;
  theme->activeBorder_ = StarlingColor::colorWithHex(0x47DD5B, {{VLThemeNameClassic, VLHexColor(0x0A9E36, 0x47DD5B)}});
  theme->infoBackground_ = NSColorFromHexWithAlpha(0x0D0D0D, 0.6);
  theme->infoHoverBackground_ = NSColorFromHexWithAlpha(0x333333, 0.64);
  theme->controlHeight_ = 24;
  if (size == kLargeTiles) {
    theme->cornerRadius_ = 18;
    theme->themeBorderWidth_ = 6;
    theme->infoHeight_ = 24;
    // Half of the info height, which gives fully rounded ends: 12 for 24 here, 8 for 16 in the
    // small size.
    theme->infoCornerRadius_ = 12;
    theme->infoEdgeMargin_ = {0, 8, 0, 8};
    theme->infoSpacing_ = 4;
    theme->infoEdgePadding_ = {6, 6, 6, 6};
  } else if (size == kSmallTiles) {
    theme->cornerRadius_ = 11;
    theme->themeBorderWidth_ = 3;
    theme->infoHeight_ = 16;
    theme->infoCornerRadius_ = 8;
    theme->infoEdgeMargin_ = {0, 4, 0, 4};
    theme->infoSpacing_ = 2;
    theme->infoEdgePadding_ = {3, 3, 3, 3};
  }
  return theme;
}

// The backsplash is updated inside the existing pigment and is skipped if this theme has none; the
// rest is assigned. A field added to the class must be copied here too, or it keeps its old value
// after a switch.
void VLMTVideoTheme::setTheme(const std::shared_ptr<VLMTVideoTheme>& other) {
  if (!other) return;
  if (backsplash_) backsplash_->setPigment(other->backsplash_);
  videoTileGap_ = other->videoTileGap_;
  cornerType_ = other->cornerType_;
  cornerRadius_ = other->cornerRadius_;
  themeBorderWidth_ = other->themeBorderWidth_;
  themeBorder_ = other->themeBorder_;
  activeBorderWidth_ = other->activeBorderWidth_;
  activeBorder_ = other->activeBorder_;
  videoBackground_ = other->videoBackground_;
  infoBackground_ = other->infoBackground_;
  infoHoverBackground_ = other->infoHoverBackground_;
  infoHeight_ = other->infoHeight_;
  controlHeight_ = other->controlHeight_;
  infoCornerRadius_ = other->infoCornerRadius_;
  infoEdgeMargin_ = other->infoEdgeMargin_;
  infoSpacing_ = other->infoSpacing_;
  infoEdgePadding_ = other->infoEdgePadding_;
}
