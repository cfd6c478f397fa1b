#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingStatisticTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
  // Called on the settings service's thread.
  virtual void eventBandWidthLimitChanged() = 0;
};
