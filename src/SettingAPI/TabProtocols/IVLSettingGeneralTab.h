/*
 * Extends the common tab protocol with a registration step.
 */
#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingGeneralTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
