/*
 * Puts registerTab on top of the shared, virtually inherited protocol.
 */
#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingShortcutTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
