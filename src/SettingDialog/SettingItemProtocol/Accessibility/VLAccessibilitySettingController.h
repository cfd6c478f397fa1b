#pragma once

#include "SettingDialog/SettingItemProtocol/VLSettingItemController.h"

class VLAccessibilitySettingController : public VLSettingItemController {
 public:
  VLSettingItemType type() const override { return 9; }
};
