#pragma once

#include "SettingDialog/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingRoomsTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
