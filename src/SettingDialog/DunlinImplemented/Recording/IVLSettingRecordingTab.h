/*
 * Router protocol for the Recording tab, adding registerTab to the base tab.
 */
#pragma once

#include "SettingDialog/IVLSettingBaseTab.h"

class IVLSettingRecordingTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
