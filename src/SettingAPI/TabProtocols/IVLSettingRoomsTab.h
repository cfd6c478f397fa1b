/*
 * Common tab protocol plus registerTab, which the implementing class supplies.
 */
#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingRoomsTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
