#pragma once

#include <memory>

#include "SettingDialog/Page/VLSettingItemViewController.h"

class NSView;
class VLSettingAudioTab;
class VUIRootView;

// The Audio page: hosts the declarative Audio panel and follows the deep
// link to the microphone modes.
class VLSettingAudioViewController : public VLSettingItemViewController {
 public:
  std::shared_ptr<VLSettingAudioTab> settingTab() const;

  void loadView() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void navigateToDeeplink() override;
  void userWillSearch() override;
  void cleanUp() override;

  // Builds (YES) or removes (NO) the panel; building twice keeps the first.
  void setVUIViewLoaded(bool loaded);
  bool DunlinViewLoaded() const { return !DunlinView_.expired(); }
  std::shared_ptr<VUIRootView> DunlinView() const { return DunlinView_.lock(); }

 private:
  std::weak_ptr<NSView> mainView_;
  // Owned by its superview: removing it releases the panel.
  std::weak_ptr<VUIRootView> DunlinView_;
};
