#pragma once

#include "SettingDialog/VLSettingItemViewController.h"

class VLSettingRecordingViewController : public VLSettingItemViewController {
 public:
  // NO when the SDK host hides recording (key 20) or the main application's
  // meeting configuration is missing or hides it.
  static bool isVisible();
};
