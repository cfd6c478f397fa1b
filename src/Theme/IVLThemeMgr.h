#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Starling/VLThemeName.h"

class VLThemeObjectProtocol;

// Router protocol of the application's colour-theme manager.
class IVLThemeMgr {
 public:
  virtual ~IVLThemeMgr() = default;
  virtual VLThemeName selectedThemeName() = 0;
  // flag, when given, receives the policy's second flag as read with the value.
  virtual VLThemeName selectedThemeName(bool* flag) = 0;
  virtual std::string selectedThemeStringName() = 0;
  // Writes the colour-theme policy; the change comes back as a policy update.
  virtual void selectThemeWithName(VLThemeName name) = 0;
  // Redraws every window and tells the theme's listeners; the argument is ignored.
  virtual void setNeedsDisplay(bool needsDisplay) = 0;
  virtual std::vector<std::shared_ptr<VLThemeObjectProtocol>> themeArray() = 0;
  virtual void applyUserAppearance(long appearance) = 0;
};
