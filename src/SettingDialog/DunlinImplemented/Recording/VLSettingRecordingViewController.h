#pragma once

#include "Curlew/SettingPanels.h"
#include "SettingDialog/Page/VLSettingDeclarativePage.h"

class VLSettingRecordingViewController : public VLSettingPanelPage<SettingPanelRecordings, false> {
 public:
  // NO when the SDK host hides recording (key 20) or the main application's
  // meeting configuration is missing or hides it.
  static bool isVisible();
  // Loads the panel, then has the tab refresh the model.
  void viewWillAppear() override;
};
