#pragma once

#include <memory>

#include "SettingDialog/DunlinImplemented/General/IVLSettingGeneralTab.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class VLSettingGeneralTab : public VLSettingPageTab<VLSettingGeneralViewController>, public IVLSettingGeneralTab {
 public:
  static std::shared_ptr<VLSettingGeneralTab> shared();
  static void load();

  void registerTab() override;
};
