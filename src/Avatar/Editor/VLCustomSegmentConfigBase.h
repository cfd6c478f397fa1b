#pragma once

#include <memory>

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"

// The style of a category strip: its colours, fonts, widths and arrows. A
// plain record; the strip and its records read it.
template <class Copy>
class VLCustomSegmentConfigBase : public NSObject {
 public:
  using Self = typename Copy::SegmentConfig;
  static constexpr double kTitleSpace = 16;
  static constexpr double kTitleViewHeight = 25;
  static constexpr double kFontSize = 13;

  // A new config with the defaults on every call.
  static std::shared_ptr<Self> defaultConfig() { return std::make_shared<Self>(); }

  NSColor titleNormalColor = VLHexColorWithAlpha(0x040413, 0xFFFFFF, 0.56, 0.54);
  NSColor titleSelectedColor = VLHexColor(0x0E72ED, 0xF5F5F5);
  NSColor bottomLineColor = VLHexColor(0x0E72ED, 0xF5F5F5);
  NSFont titleNormalFont = NSFont::systemFontOfSize(kFontSize);
  NSFont titleSelectedFont = NSFont::boldSystemFontOfSize(kFontSize);
  double titleSpace = kTitleSpace;
  double titleWidth = 0;
  double titleMinWidth = 0;
  double titleSelectedWidth = 0;
  double titleViewHeight = kTitleViewHeight;
  NSEdgeInsets titleViewMargin{0, 0, 0, 0};
  bool showLeftButton = true;
  bool showRightButton = true;
  NSColor buttonBackgroundColor = StarlingColor::vlBackgroundColor();
  NSColor blurColor = VLHexColorWithAlpha(0xFFFFFF, 0x242424, 0.3, 0.3);
};
