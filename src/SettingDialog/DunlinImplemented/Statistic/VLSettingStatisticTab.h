/*
 * Puts the Statistics page into Settings and forwards bandwidth-limit changes to that page's item
 * controller, hopping to the main thread when called from another.
 */
#pragma once

#include <memory>

#include "SettingAPI/TabProtocols/IVLSettingStatisticTab.h"
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticViewController.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"

class VLSettingStatisticTab : public VLSettingPageTab<VLSettingStatisticViewController>, public IVLSettingStatisticTab {
 public:
  static std::shared_ptr<VLSettingStatisticTab> shared();
  static void load();

  void registerTab() override;
  void eventBandWidthLimitChanged() override;
};
