#pragma once

#include <memory>

#include "SettingDialog/DunlinImplemented/Meeting/IVLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class VLSettingMeetingTab : public VLSettingPageTab<VLSettingMeetingViewController>, public IVLSettingMeetingTab {
 public:
  static std::shared_ptr<VLSettingMeetingTab> shared();
  static void load();

  void registerTab() override;
  void updateVeltAppsWithDatas(const nlohmann::json& apps) override;
  void showUnmuteAudioPrivacyView() override;
  void allowUnmuteAudioListChange() override;
};
