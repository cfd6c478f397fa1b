#pragma once

#include <memory>

#include "SettingDialog/TabProtocols/IVLSettingStatisticTab.h"
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class VLSettingStatisticTab : public VLSettingPageTab<VLSettingStatisticViewController>, public IVLSettingStatisticTab {
 public:
  static std::shared_ptr<VLSettingStatisticTab> shared();
  static void load();

  void registerTab() override;
  void eventBandWidthLimitChanged() override;
};
