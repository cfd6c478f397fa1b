/*
 * Router protocol for the Rooms tab, adding registerTab to the base tab.
 */
#pragma once

#include "SettingDialog/IVLSettingBaseTab.h"

class IVLSettingRoomsTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
