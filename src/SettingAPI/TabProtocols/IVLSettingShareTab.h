/*
 * Callers can register this tab besides using the common protocol.
 */
#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingShareTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
