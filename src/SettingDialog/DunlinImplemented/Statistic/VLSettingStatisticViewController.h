#pragma once

#include "Curlew/SettingPanels.h"
#include "SettingDialog/Page/VLSettingDeclarativePage.h"

// Runs the panel's refresh timer while on screen.
class VLSettingStatisticViewController : public VLSettingPanelPage<SettingPanelStatistics> {
 public:
  void toggleTimer(bool on);
  void viewDidAppear() override;
  void viewWillDisappear() override;
};
