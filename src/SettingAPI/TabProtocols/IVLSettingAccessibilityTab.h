#pragma once

#include "SettingDialog/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingAccessibilityTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
