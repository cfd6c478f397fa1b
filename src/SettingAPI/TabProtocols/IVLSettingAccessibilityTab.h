/*
 * Adds a registration step to what every settings tab offers.
 */
#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingAccessibilityTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
