#pragma once

#include "SettingDialog/SettingItemProtocol/VLSettingItemController.h"

class VLShareSettingItemController : public VLSettingItemController {
 public:
  VLSettingItemType type() const override { return 6; }
};
