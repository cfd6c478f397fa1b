#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AudioHostControls.h"
#include "App/DeviceListHostControls.h"
#include "App/PTAppControls.h"
#include "App/PhoneHostControls.h"
#include "App/ProfileMenuHostControls.h"
#include "App/SimulatedHost.h"
#include "App/VLReceiveCallSettingAPI.h"
#include "Kestrel/VLClientV2EventTracker.h"
#include "Osprey/Controls.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "Setting/Profile/Menu/VLProfileMenuPersonalNoteView.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Starling/VLHMenu.h"
#include "support/TaskEnvironment.h"
#include "testing/ProfileMenu/ProfileMenuTestApi.h"

// The profile menu over the simulated host alone: its facts set through
// each kit's controls, its calls read from their records.
class ProfileMenuHostTest : public ::testing::Test {
 protected:
  ProfileMenuHostTest() {
    app_controls::installSimulatedHost();
    osprey_controls::installMainRouter(true);
    callAPI_ = app_controls::installCallQueueHost();
    app_controls::setSwitchAccountHidesSignOut(false);
    app_controls::ptAppFacts().chatUILoaded = true;
    controller()->setPresenceDes("Available");
  }

  static std::shared_ptr<VLProfileMenuController> controller() { return VLProfileMenuController::shared(); }
  void open() { api().open({40, 700}, 2); }
  std::shared_ptr<VLHMenu> menu() { return controller()->profileMenu(); }

  // Rows as the tests name them: a title, "-" for a separator, or the
  // custom view's role.
  static velt_testing::ProfileMenuTestApi api() { return velt_testing::ProfileMenuTestApi(controller()); }
  std::string rowId(const std::shared_ptr<VLHMenuItem>& item) { return api().rowName(*item); }
  std::vector<std::string> ids(const std::vector<std::shared_ptr<VLHMenuItem>>& items) { return api().rowNames(items); }
  std::vector<std::string> rows() { return api().rows(); }
  std::shared_ptr<VLHMenuItem> row(const std::string& id) { return api().row(id); }
  // The do-not-disturb row of the presence sub-menu.
  std::shared_ptr<VLHMenuItem> dndRow(const std::string& presence) {
    auto item = row(presence);
    if (item)
      for (const auto& sub : item->subItems())
        if (sub->title() == "LN_Do_Not_Disturb_19901") return sub;
    return VLHMenuItem::itemWithTitle("(no do-not-disturb row)");
  }
  std::vector<std::string> subRows(const std::string& id) {
    auto item = row(id);
    return item ? ids(item->subItems()) : std::vector<std::string>{"(no row " + id + ")"};
  }

  // The menu opens afresh and the user follows the path ("LN_Help_NewIM/LN_VeltSupport_703731").
  bool choose(const std::string& path) {
    open();
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
      parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return api().choose(parts).ok();
  }

  // Every host call the menu can cause, in one list per kind of host.
  static std::vector<std::string> hostCalls() {
    std::vector<std::string> out;
    for (const auto& [type, url] : app_controls::navWebCalls())
      out.push_back("navWeb " + std::to_string(type) + " " + url);
    for (const auto& c : app_controls::profileMenuHostCalls()) out.push_back(c);
    for (const auto& c : osprey_controls::mainApplicationCalls()) out.push_back(c);
    for (const auto& c : app_controls::callingModuleCalls()) out.push_back(c);
    for (const auto& c : app_controls::switchAccountCalls()) out.push_back(c);
    for (int i = 0; i < app_controls::aboutViewShows(); ++i) out.push_back("showAboutView");
    return out;
  }
  // The usage events as (name, location or 0) of the profile menu's source, type 19.
  static std::vector<std::vector<int>> actionEvents() {
    std::vector<std::vector<int>> out;
    for (const auto& e : VLClientV2EventTracker::trackedEventsForTesting())
      if (e.source == 179 && e.eventType == 19) out.push_back({e.eventName, e.eventLocation.value_or(0)});
    return out;
  }

  TaskEnvironment env_;
  std::shared_ptr<VLReceiveCallSettingAPI> callAPI_;
};
