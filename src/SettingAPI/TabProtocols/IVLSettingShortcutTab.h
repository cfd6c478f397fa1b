#pragma once

#include "SettingDialog/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingShortcutTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
