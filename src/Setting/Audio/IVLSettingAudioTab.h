/*
 * Extends the common settings-tab interface with one registration step that each concrete audio
 * tab must supply.
 */
#pragma once

#include "SettingDialog/IVLSettingBaseTab.h"

class IVLSettingAudioTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
