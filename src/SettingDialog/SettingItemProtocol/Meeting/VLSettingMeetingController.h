#pragma once

#include "SettingDialog/SettingItemProtocol/VLSettingItemController.h"

class VLSettingMeetingController : public VLSettingItemController {
 public:
  VLSettingItemType type() const override { return 4; }
};
