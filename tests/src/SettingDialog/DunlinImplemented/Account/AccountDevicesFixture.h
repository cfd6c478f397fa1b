#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "App/DeviceListHostControls.h"
#include "App/PTAppControls.h"
#include "Dispatch/Dispatch.h"
#include "Plover/Controls.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignCellView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignViewModel.h"
#include "Starling/VLTableView.h"
#include "testing/Account/AccountDevicesTestApi.h"

// The sessions list and the older device list on a page that has appeared.
class AccountDevicesTest : public AccountPageTest {
 protected:
  static void sessionsMode(bool on) {
    plover_controls::setFeatureToggle("web", "device_management_feature_toggle", on ? "true" : "false");
  }
  // A page that has appeared once, with several devices allowed, and the
  // loads its appearance started ended.
  std::shared_ptr<Page> appearedPage() {
    app_controls::ptAppFacts().allowMultiDeviceLogin = 1;
    auto page = loadedPage();
    page->viewWillAppear();
    DispatchWaitForPoolIdle();
    env.runUntilIdle();
    return page;
  }
  // A load, and its hand-off on the main queue.
  void load(Page& page) {
    page.reloadWhereYouSignListWithRefresh();
    DispatchWaitForPoolIdle();
    env.runUntilIdle();
  }
  static UserDeviceRecord record(const std::string& id, const std::string& type, const std::string& name,
                                 const std::string& hardware, const std::string& os, int current = 0, int msdk = 0) {
    UserDeviceRecord r;
    r.deviceIdentifier = {id, true};
    r.deviceType = {type, true};
    r.deviceName = {name, true};
    r.deviceHardware = {hardware, true};
    r.os = {os, true};
    r.location = {"Lisbon", true};
    r.lastLoginTime = {"today", true};
    r.currentSession = {current, true};
    r.isMSDK = {msdk, true};
    return r;
  }
  static std::shared_ptr<VLSWhereSignCellView> card(Page& page, std::int64_t row) {
    return velt_testing::AccountDevicesTestApi(page).card(row);
  }
};
