#pragma once

#include "SettingDialog/SettingItemProtocol/VLSettingItemController.h"

class VLStatisticSettingController : public VLSettingItemController {
 public:
  VLSettingItemType type() const override { return 10; }
};
