#pragma once

#include <memory>

#include "AppKit/NSAppearance.h"

// The kit's light and dark appearances.
inline std::shared_ptr<NSAppearance> vl_lightAppearance() {
  return NSAppearance::appearanceNamed(NSAppearanceNameAqua);
}
inline std::shared_ptr<NSAppearance> vl_darkAppearance() {
  return NSAppearance::appearanceNamed(NSAppearanceNameDarkAqua);
}
// +[NSAppearance meetingAppearance]: the meeting window's, dark.
inline std::shared_ptr<NSAppearance> vl_meetingAppearance() {
  return NSAppearance::appearanceNamed(NSAppearanceNameDarkAqua);
}
