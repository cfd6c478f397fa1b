#pragma once

#include "Curlew/SettingPanels.h"
#include "SettingDialog/VLSettingDeclarativePage.h"

class VLSettingNotificationViewController : public VLSettingPanelPage<SettingPanelNotifications> {
 public:
  // The Notifications & Sounds tab does not show in this build.
  static bool isVisible() { return false; }
};
