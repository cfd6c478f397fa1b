#pragma once

// The colour theme: the selection, the display theme's main values and what
// the other theme holders and the application show.

#include <optional>
#include <string>

#include "VeltHostHooks.h"

struct VeltHostTheme {
  long selectedName = 0;
  std::string selectedStringName;
  bool switchDisabled = false;
  long name = 0;
  bool locked = false;
  // Pigments and images as their descriptions ("none" for none).
  std::string videoFrame, titlebar, navigationSelected, popoutBanner, toolbarFader, toolbarBackground;
  std::string toolbarIconColor;
  // The unmuted microphone's face, when the toolbar has one.
  std::optional<std::string> audioFace;
  std::string mainAppHeader;
  std::optional<long> kitTheme;
  long userAppearance = 0;
  std::string appearance;
};

class IVeltHostThemeHooks : public VeltHostHookArea {
 public:
  virtual VeltHostTheme theme() = 0;
};
