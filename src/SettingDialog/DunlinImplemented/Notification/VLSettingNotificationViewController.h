#pragma once

#include "SettingDialog/VLSettingItemViewController.h"

class VLSettingNotificationViewController : public VLSettingItemViewController {
 public:
  // The Notifications & Sounds tab does not show in this build.
  static bool isVisible() { return false; }
};
