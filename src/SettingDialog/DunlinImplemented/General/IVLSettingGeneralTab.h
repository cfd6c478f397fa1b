/*
 * Lets callers register the General settings tab through an abstract interface.
 */
#pragma once

#include "SettingDialog/IVLSettingBaseTab.h"

class IVLSettingGeneralTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
