/*
 * Declares the notification tab's interface, whose one method registers the tab.
 */
#pragma once

#include "SettingDialog/IVLSettingBaseTab.h"

class IVLSettingNotificationTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
};
