#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "Kestrel/VLPTRoundImageView.h"
#include "Osprey/Controls.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "Starling/Button.h"
#include "Starling/PVLBannerView.h"
#include "Starling/PVLIconButton.h"
#include "Starling/PVLLine.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintDescription.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHLine.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"
#include "testing/Account/AccountPageTestApi.h"

// The My Account tests: the simulated host with its main router and the
// settings service, and the account's smart-recognition facts by the
// context query's name.
class AccountTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    osprey_controls::installMainRouter(true);
    ps_controls::installSimulatedService();
  }

  static void setFacts(std::initializer_list<std::pair<const char*, bool>> facts) {
    for (const auto& [query, on] : facts) ps_controls::setAnswer(query, on ? 1 : 0);
  }
  // Smart recognition on with face and voice offered.
  static void smartRecognitionOn() {
    setFacts({{"IsSmartRecognitionEnabled", true},
              {"IsSmartRecognitionForVideoEnabled", true},
              {"IsShowSmartRecognitionForVoiceEnabled", true}});
  }
};

// The My Account page's views by their property names, and their
// constraints as text ("top = avatarImageView.bottom + 8"), through the
// page's test API.
class AccountPageTest : public AccountTest {
 protected:
  using Page = VLSettingAccountViewController;
  using Api = velt_testing::AccountPageTestApi;

  // A loaded page of the Account tab, 600 wide.
  template <class P = Page>
  std::shared_ptr<P> loadedPage() {
    auto page = Page::make<P>();
    page->setTab(std::weak_ptr<IVLSettingBaseTab>(VLSettingAccountTab::shared()));
    page->view()->setFrameSize({600, 615});
    return page;
  }

  static Api::NamedViews named(Page& p) { return Api(p).views(); }
  static std::string nameOf(Page& p, const NSView* view) { return Api(p).nameOf(view, {"?", "nil"}); }
  static std::vector<std::string> constraints(Page& p, const std::shared_ptr<NSView>& view) {
    return Api(p).constraints(*view, {"?", "nil"});
  }
  static std::shared_ptr<NSView> view(Page& p, const std::string& name) { return Api(p).view(name); }
  static NSRect frameInPage(const std::shared_ptr<NSView>& view, const std::shared_ptr<NSView>& page) {
    return Api::frameInPage(*view, *page);
  }
};

// A window that counts its side-bar rebuilds.
class CountingWindow : public IVLSettingWindow {
 public:
  std::shared_ptr<VLSettingItemViewController> selectedItem() const override { return selected; }
  bool isWindowLoadedAndVisible() const override { return visible; }
  bool reloadTabs(bool forced) override {
    reloads.push_back(forced);
    return true;
  }
  std::shared_ptr<VLSettingItemViewController> selected;
  bool visible = false;
  std::vector<bool> reloads;
};
