#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

// A built-in tab that no other code names: its page's row reaches it, so it
// needs no protocol of its own (the router keys it by its class).
class IVLSettingBuiltInTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
