#pragma once

#include "SettingDialog/Page/VLSettingItemController.h"

// Prepares the Share Screen panel each time it is about to show (system
// picker option, learn-more link) and carries its advanced mode. No panel
// event reaches it. Main thread only.
class VLShareSettingItemController : public VLSettingItemController {
 public:
  VLSettingItemType type() const override { return 6; }
  void vlViewWillAppear() override;
  void setVUIAdvanceMode(bool advanced) override;
  bool DunlinAdvanceMode() override;
};
