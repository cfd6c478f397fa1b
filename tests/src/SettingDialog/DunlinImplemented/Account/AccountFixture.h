#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Osprey/Controls.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "Starling/VLRouterCenter.h"
#include "support/VeltModuleTest.h"
#include "ps/Controls.h"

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
