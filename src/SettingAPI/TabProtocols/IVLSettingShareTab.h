#pragma once

#include "SettingDialog/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingShareTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
