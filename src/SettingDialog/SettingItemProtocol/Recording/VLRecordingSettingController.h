#pragma once

#include "SettingDialog/SettingItemProtocol/VLSettingItemController.h"

class VLRecordingSettingController : public VLSettingItemController {
 public:
  VLSettingItemType type() const override { return 5; }
};
