#pragma once

#include <memory>

#include "SettingDialog/DunlinImplemented/Recording/IVLSettingRecordingTab.h"
#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class VLSettingRecordingTab : public VLSettingPageTab<VLSettingRecordingViewController>, public IVLSettingRecordingTab {
 public:
  static std::shared_ptr<VLSettingRecordingTab> shared();
  static void load();

  void registerTab() override;
};
