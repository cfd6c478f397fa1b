#pragma once

#include "SettingDialog/IVLSettingBaseTab.h"

class IVLSettingAccountTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
  // Asks the main application to refresh the signed-in sessions.
  virtual void refreshNewDeviceList() = 0;
};
