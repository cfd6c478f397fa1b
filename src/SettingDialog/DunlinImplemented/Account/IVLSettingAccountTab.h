#pragma once

#include "SettingDialog/IVLSettingBaseTab.h"

class IVLSettingAccountTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
