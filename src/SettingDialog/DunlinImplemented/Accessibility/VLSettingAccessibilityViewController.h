#pragma once

#include "Curlew/SettingPanels.h"
#include "SettingDialog/Page/VLSettingDeclarativePage.h"

// Scrolls its panel to the top once on screen.
class VLSettingAccessibilityViewController : public VLSettingPanelPage<SettingPanelAccessibility, false> {
 public:
  void viewDidAppear() override;
};
