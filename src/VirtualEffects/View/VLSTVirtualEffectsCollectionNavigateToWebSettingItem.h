#pragma once

#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"

// The main process's copy: its link asks the settings service's web agent
// of scene 1 for the web settings page.
class VLSTVirtualEffectsCollectionNavigateToWebSettingItem : public VLVECollectionNavigateToWebSettingItem {
 public:
  static constexpr std::int32_t kWebSettingsPage = 4;

 protected:
  bool requestWebSettings() override;
  const char* viewIdentifier() const override { return "VLSTVirtualEffectsCollectionNavigateToWebSettingItem"; }
};
