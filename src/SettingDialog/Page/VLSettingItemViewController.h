#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "SettingAPI/VLSettingTabID.h"
#include "Starling/VLBaseViewController.h"

class IVLSettingBaseTab;
class IVLSettingWindow;
class VLSettingItemController;
class VLSettingRightScrollView;

// A tab's page. The tab owns it; the page points back at its tab weakly. Its
// root view is a VLSettingItemMainView.
class VLSettingItemViewController : public VLBaseViewController {
 public:
  VLSettingTabID tabID() const;
  // The window its tab was handed; nil without a tab or window.
  std::shared_ptr<IVLSettingWindow> settingMgr() const;
  const std::string& deeplinkID() const { return deeplinkID_; }
  void setDeeplinkID(std::string deeplinkID) { deeplinkID_ = std::move(deeplinkID); }
  std::shared_ptr<VLSettingItemController> itemSettingController() const;

  void loadView() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  void viewDidDisappear() override;
  // YES from the page's viewDidAppear to its viewWillDisappear.
  bool isViewAppeared() const { return viewAppeared_; }
  // The window's right scroll view when the page is its document; else nil.
  std::shared_ptr<VLSettingRightScrollView> scrollView();
  // Reveals the anchor named by deeplinkID.
  virtual void navigateToDeeplink() {}
  // The settings search is about to run over the page's panel.
  virtual void userWillSearch() {}
  void setVUIAdvanceMode(bool on);
  bool DunlinAdvanceMode() const;
  std::string title() const override;

  std::shared_ptr<IVLSettingBaseTab> tab() const { return tab_.lock(); }
  void setTab(std::weak_ptr<IVLSettingBaseTab> tab) { tab_ = std::move(tab); }

  // Releases the page's panel or content; the tab calls it before dropping the page.
  virtual void cleanUp() {}

 private:
  std::int32_t DunlinTabType() const;

  std::weak_ptr<IVLSettingBaseTab> tab_;
  std::string deeplinkID_;
  bool viewAppeared_ = false;
};
