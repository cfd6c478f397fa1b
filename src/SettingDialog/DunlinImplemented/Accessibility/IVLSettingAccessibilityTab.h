/*
 * Gives the tab a registration step beyond the common protocol.
 */
#pragma once

#include "SettingDialog/IVLSettingBaseTab.h"

class IVLSettingAccessibilityTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
