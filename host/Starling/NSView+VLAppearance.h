#pragma once

#include <memory>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSView.h"

// The appearance a view draws in: the application's forced one, else the
// system's light one (views keep none of their own here).
inline std::shared_ptr<NSAppearance> vl_drawingAppearance(const NSView& view) {
  (void)view;
  auto forced = NSApplication::shared().appearance();
  return forced ? forced : NSAppearance::appearanceNamed(NSAppearanceNameAqua);
}
inline bool vl_isDarkMode(const NSView& view) { return vl_drawingAppearance(view)->name() == NSAppearanceNameDarkAqua; }
