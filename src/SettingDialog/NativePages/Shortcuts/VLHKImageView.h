#pragma once

#include <string>

#include "AppKit/NSImageView.h"
#include "Starling/VLUtil.h"

// An image view that the screen reader names as a warning.
class VLHKImageView : public NSImageView {
 public:
  VLHKImageView() { setAccessibilityLabel(localizedString("LN_Settings_Accessibility_Warning_Icon_41839")); }
  std::string accessibilityTitle() const { return {}; }
};
