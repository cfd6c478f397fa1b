#pragma once

#include <memory>

#include "Curlew/SettingPanels.h"
#include "SettingDialog/Page/VLSettingDeclarativePage.h"

// The General page: while shown, its tab observes the router, and each
// appearance refreshes the General data model and follows the deep link.
class VLSettingGeneralViewController : public VLSettingPanelPage<SettingPanelGeneral> {
 public:
  void viewDidAppear() override;
  void viewWillDisappear() override;
  void cleanUp() override;
  // "assistant" and "versionNumbers", exactly; none scrolls to the top.
  void navigateToDeeplink() override;
  void effectiveAppearanceDidChange();
};
