#pragma once

#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"

// The main process's copy: its link asks the main copy's backend for the
// web settings page.
class VLSTVirtualEffectsCollectionNavigateToWebSettingItem : public VLVECollectionNavigateToWebSettingItem {
 protected:
  bool requestWebSettings() override;
};
