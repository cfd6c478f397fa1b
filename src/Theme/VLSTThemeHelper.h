#pragma once

#include "Base/VLSettingHelper.h"

class VLSTThemeHelper : public VLSettingHelper {
 public:
  // While YES the classic theme is selected whatever the policy holds. A
  // stand-alone meeting asks its conference (none: disabled); elsewhere the
  // signed-in account decides (no account profile: allowed).
  static bool disableSwitchColorTheme();
};
