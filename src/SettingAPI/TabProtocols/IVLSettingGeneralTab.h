#pragma once

#include "SettingDialog/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingGeneralTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
