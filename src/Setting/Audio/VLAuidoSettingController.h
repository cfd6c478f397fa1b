#pragma once

#include "SettingDialog/SettingItemProtocol/VLSettingItemController.h"

class VLAuidoSettingController : public VLSettingItemController {
 public:
  VLSettingItemType type() const override { return 2; }
};
