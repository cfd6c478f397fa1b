#pragma once

#include <memory>

#include "Setting/Audio/IVLSettingAudioTab.h"
#include "Setting/Audio/VLSettingAudioViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class VLSettingAudioTab : public VLSettingPageTab<VLSettingAudioViewController>, public IVLSettingAudioTab {
 public:
  static std::shared_ptr<VLSettingAudioTab> shared();
  static void load();

  void registerTab() override;
};
