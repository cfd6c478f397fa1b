/*
 * Prepares a simulated app and registers recording fakes with the shared router, so that window
 * code asking for those protocols reaches them. Tests start the shared controller through the
 * fixture, act on it, and then read the fakes' records or the tab and side bar rows shown.
 */
#pragma once

// What the Settings window's test files share: the effects and upgrade
// managers the window calls on, and the fixture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/VLUpgradeMgrProtocol.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "support/TaskEnvironment.h"
#include "support/VeltModuleTest.h"
#include "testing/Window/SettingWindowTestApi.h"

// Stands in for the effects manager of either process.
class FakeEffectsMgr : public IVLVirtualEffectsMgr, public IVLSTVirtualEffectsMgr {
 public:
  void closeVirtualEffectsWindow() override { ++closes; }
  int closes = 0;
};
class FakeUpgradeMgr : public VLUpgradeMgrProtocol {
 public:
  void eventTrackingFrom(std::int32_t source, bool showing) override {
    // A tracking call is logged as source and flag, for example "3 YES", in the same list as
    // window requests, so their relative order can be checked.
    calls.push_back(std::to_string(source) + (showing ? " YES" : " NO"));
  }
  void showUpgradeWindowIn(NSWindow* window) override { calls.push_back(window ? "window" : "nil"); }
  std::vector<std::string> calls;
};

class SettingWindowTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    app_controls::installSimulatedPTApp();
    app_controls::ptAppFacts().canAccessWebService = 1;
    // One object serves both protocols, so closes adds up calls arriving through either.
    VLRouterCenter::shared().registerSingletonForProtocol<IVLVirtualEffectsMgr>(effects);
    VLRouterCenter::shared().registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(effects);
    VLRouterCenter::shared().registerSingletonForProtocol<VLUpgradeMgrProtocol>(upgrade);
  }
  // Registration in SetUp comes first, so the fakes are in place when startUp runs.
  std::shared_ptr<VLSettingMgr> start() {
    auto mgr = VLSettingMgr::shared();
    mgr->startUp();
    return mgr;
  }
  static VLSettingTabID shownTab(VLSettingMgr& mgr) {
    // With no tab selected the answer is -1.
    return velt_testing::SettingWindowTestApi(mgr.strongSelf(&mgr)).selectedTab().value_or(-1);
  }
  static std::vector<VLSettingTabID> rows(VLSettingMgr& mgr) {
    return velt_testing::SettingWindowTestApi(mgr.strongSelf(&mgr)).sideBarRows();
  }

  std::shared_ptr<FakeEffectsMgr> effects = std::make_shared<FakeEffectsMgr>();
  std::shared_ptr<FakeUpgradeMgr> upgrade = std::make_shared<FakeUpgradeMgr>();
};
