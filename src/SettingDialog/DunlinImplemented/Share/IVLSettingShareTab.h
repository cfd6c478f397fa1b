/*
 * Router protocol for the Share tab, adding registerTab to the base tab.
 */
#pragma once

#include "SettingDialog/IVLSettingBaseTab.h"

class IVLSettingShareTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
