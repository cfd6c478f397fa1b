/*
 * Router protocol for the Shortcuts tab, adding registerTab to the base tab.
 */
#pragma once

#include "SettingDialog/IVLSettingBaseTab.h"

class IVLSettingShortcutTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
