#pragma once

#include <memory>

#include "SettingAPI/TabProtocols/IVLSettingVirtualTab.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualViewController.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"

class VLSettingVirtualTab : public VLSettingPageTab<VLSettingVirtualViewController>, public IVLSettingVirtualTab {
 public:
  static std::shared_ptr<VLSettingVirtualTab> shared();
  static void load();

  void registerTab() override;
  void createItem() override;
  void stopPreview() override;
  void onSearchSelect(const std::string& itemID) override;
  void showVB() override;
  void showFilters() override;
  void showAvatar() override;
  void showVirtualEffects() override;
  void showWithOption(const std::string& option) override;
  // Stops the preview before the page goes.
  void windowWillClose(const NSNotification& notification) override;
  // Closes Settings when Video & Effects is the selected tab, and the
  // stand-alone effects window in every case.
  void closeVideoTab() override;
};
