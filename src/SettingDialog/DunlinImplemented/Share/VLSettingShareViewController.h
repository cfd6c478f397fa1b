#pragma once

#include "Curlew/SettingPanels.h"
#include "SettingDialog/Page/VLSettingDeclarativePage.h"

// Comes on screen with the advanced section closed, scrolled to its top.
class VLSettingShareViewController : public VLSettingPanelPage<SettingPanelShareScreen, false> {
 public:
  void viewDidAppear() override;
};
