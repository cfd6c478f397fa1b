#pragma once

#include "SettingDialog/VLSettingItemViewController.h"

class VLSettingAccountViewController : public VLSettingItemViewController {
 public:
  // NO when the SDK host hides the account page (key 19); otherwise whether
  // the main application's web service is reachable.
  static bool isVisible();
};
