/*
 * Feeds made-up messenger devices to the account page and checks the older device list built from
 * them, from the single record up to the rows, their sign-out buttons and the sign-out-all button.
 * The devices, the sign-out answer and the counters sit in app_controls, outside the page, so a
 * test sets them first and then lets the page appear, reload or receive an event. Nothing here
 * turns the sessions mode on.
 */
#include <gtest/gtest.h>

#include "AccountDevicesFixture.h"
#include "App/AccountHostControls.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSettingAccountDeviceCellView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSettingAccountDeviceInfo.h"
#include "SettingDialog/Widgets/VLMyPresenceInfo.h"
#include "Starling/PVLButton.h"
#include "Starling/VLHelpButton.h"

namespace {

// The defaults describe an available device that is not the current session and can be signed out,
// so a test spells out only what differs.
vDeviceInfo device(const std::string& name, const std::string& id, const std::string& resource, int type,
                   int presence = 3, int current = 0, int supported = 1) {
  vDeviceInfo d;
  d.name = name;
  d.id = id;
  d.resource = resource;
  d.resourceType = type;
  d.presence._presence = presence;
  d.current = current;
  d.signOutSupported = supported;
  return d;
}

// Here r counts the rows shown, not the devices supplied, since some types are left out of the
// list.
std::shared_ptr<VLSettingAccountDeviceCellView> row(VLSettingAccountViewController& page, std::int64_t r) {
  return velt_testing::AccountDevicesTestApi(page).olderRow(r);
}

// The record from the messenger's device: names, nil ids and its description.
TEST_F(AccountDevicesTest, OlderListRecords) {
  auto named = VLSettingAccountDeviceInfo::deviceInfoWithInfo(device("Mac", "m1", "r1", 1, 3, 1, 1));
  EXPECT_EQ(named->description(),
            "deviceName: Mac,\ndeviceID: m1,\nresource: r1,\nresType: 1,\nisCurrentSession: 1,\n"
            "isSupportedSignOut: 1,\npresence: 3,\npresenceStatus: 0");
  // An empty name gets a placeholder, while an empty id or resource becomes null instead of an
  // empty string.
  auto blank = VLSettingAccountDeviceInfo::deviceInfoWithInfo(device("", "", "", 4));
  EXPECT_EQ(blank->deviceName(), "LN_UnnamedDevice_78082");
  EXPECT_FALSE(blank->deviceID());
  EXPECT_FALSE(blank->resource());
}

// Rows by type and presence, the button rules and selection; types 0 and 5
// left out; nothing before the first appearance.
TEST_F(AccountDevicesTest, OlderListRowsFollowTheMessenger) {
  // Seven devices make five rows: the two named Hidden drop out, so Other, seventh here, is row 4
  // below.
  app_controls::setChatDevices({device("Mac", "m", "rm", 1, 3, 1, 1), device("Phone", "p", "rp", 2, 3),
                                device("Tab", "t", "rt", 3, 1, 0, 0), device("Room", "", "", 4, 1),
                                device("Hidden", "h", "rh", 0), device("Hidden", "h5", "rh5", 5),
                                device("Other", "o", "ro", 7, 3)});
  auto page = loadedPage();
  // This page is loaded but has not appeared, so even an explicit reload with refresh must neither
  // fill the list nor ask the messenger.
  page->toggleUIWithAllowMultiLogin(true);
  page->reloadListWithRefresh(true);
  EXPECT_TRUE(page->arrDeviceList().empty());
  EXPECT_EQ(app_controls::chatDeviceListRefreshes(), 0);

  page = appearedPage();  // its layouts reload with a refresh
  // Kept as a baseline, because the number of layouts during the appearance is not fixed; later
  // checks compare against it.
  auto refreshes = app_controls::chatDeviceListRefreshes();
  EXPECT_GE(refreshes, 1);
  ASSERT_EQ(page->arrDeviceList().size(), 5u);
  struct Row {
    std::string icon, type, presence, help;
    bool enabled, selectable;
  };
  VLMyPresenceInfo availableInfo(3, 0), away(1, 0);
  auto imageName = [](const std::shared_ptr<NSImage>& image) { return image ? image->name() : std::string(); };
  auto& available = availableInfo;
  // The button is disabled for the current session (row 0) and where sign-out is not supported
  // (row 2). The presence picture depends on the type as well: the phone is available like the
  // laptop but has its own mobile picture, and the room, with presence 1, gets the offline picture
  // although its text is the away one. The unknown type 7 keeps its row, with no icon or type
  // name.
  const std::vector<Row> expected = {
      {"NewUI_Device_Laptop", "Desktop", imageName(available.presenceImage()), "LN_InCurrentSession_78082", false,
       false},
      {"NewUI_Device_Mobile", "Phone", "NewUI_Chats_Presence_Mobile", "LN_SignOut_NewIM", true, true},
      {"NewUI_Device_Pad", "LN_Tablet_96188", imageName(away.presenceImage()), "LN_SignOutNotSupported_78082", false,
       false},
      {"NewUI_Device_PVH", "LN_PVH_172891", "NewUI_Chats_Presence_Offline", "LN_SignOut_NewIM", true, true},
      {"", "", imageName(available.presenceImage()), "LN_SignOut_NewIM", true, true},
  };
  auto& table = *page->tabDeviceList();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    auto r = row(*page, static_cast<std::int64_t>(i));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->deviceType()->image()->name(), expected[i].icon);
    EXPECT_EQ(r->deviceType()->accessibilityDescription(), expected[i].type);
    EXPECT_EQ(r->statusImage()->image()->name(), expected[i].presence);
    EXPECT_EQ(r->statusDescription()->stringValue(),
              i == 2 || i == 3 ? away.statusDescription() : available.statusDescription());
    EXPECT_EQ(r->actionButton()->helpString(), expected[i].help);
    EXPECT_EQ(r->actionButton()->isEnabled(), expected[i].enabled);
    // In each of the five rows, selectable goes with an enabled button.
    EXPECT_EQ(page->tableViewShouldSelectRow(table, static_cast<std::int64_t>(i)), expected[i].selectable);
    EXPECT_EQ(page->tableViewHeightOfRow(table, static_cast<std::int64_t>(i)), 30);
  }
  // Rows run from 0 to 4, so 5 is the first index past the end: not selectable, and without a
  // view.
  EXPECT_FALSE(page->tableViewShouldSelectRow(table, 5));
  EXPECT_EQ(page->tableViewViewForTableColumn(table, nullptr, 5), nullptr);

  // A sign-out that went out disables the button; empty ids go as "".
  app_controls::setChatDeviceSignOutAnswer(true);
  // Row 3 is the room, whose id and resource were empty and are null in its record; they must
  // reach the messenger as empty strings.
  row(*page, 3)->actionButton()->performClick();
  auto signOuts = app_controls::chatDeviceSignOuts();
  ASSERT_EQ(signOuts.size(), 1u);
  EXPECT_EQ(signOuts[0].deviceID, "");
  EXPECT_EQ(signOuts[0].resource, "");
  EXPECT_FALSE(row(*page, 3)->actionButton()->isEnabled());
  EXPECT_TRUE(env.logContains("-[VLSettingAccountDeviceCellView onSignOut:]"));
  app_controls::setChatDeviceSignOutAnswer(false);
  // This time the messenger answers false, so the button stays enabled and the user can try again.
  row(*page, 1)->actionButton()->performClick();
  EXPECT_TRUE(row(*page, 1)->actionButton()->isEnabled());

  // Events reload without a refresh; a reload without a messenger keeps the rows.
  app_controls::setChatDevices({device("Only", "x", "rx", 1)});
  for (auto event :
       {app_controls::MessengerUIEvent::InfoReady, app_controls::MessengerUIEvent::PresenceChange,
        app_controls::MessengerUIEvent::MultiPresenceChange, app_controls::MessengerUIEvent::DeviceSignedOut})
    app_controls::postMessengerUIEvent(event, 1);
  // Still the baseline: the four events rebuilt the list from the devices at hand without asking
  // the messenger to refresh.
  EXPECT_EQ(app_controls::chatDeviceListRefreshes(), refreshes);
  EXPECT_EQ(page->arrDeviceList().size(), 1u);
  EXPECT_TRUE(env.logContains("isSuccess: 1"));
  // The messenger goes before the devices are emptied. A reload that still read them would leave
  // no rows, so the one remaining row shows that the reload stopped early.
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::Messenger, false);
  app_controls::setChatDevices({});
  page->reloadListWithRefresh(true);
  EXPECT_EQ(page->arrDeviceList().size(), 1u);
}

// The switcher hides every sign-out; the revocation result sets sign-out-all.
TEST_F(AccountDevicesTest, OlderListSignOutAll) {
  app_controls::setChatDevices({device("Phone", "p", "rp", 2)});
  auto page = appearedPage();
  auto all = page->btnSignOutAll();
  ASSERT_TRUE(all);
  EXPECT_EQ(all->label(), "LN_SignOutAll_78082");
  all->performClick();
  EXPECT_EQ(app_controls::signOutAllCalls(), 1);
  // A result of 0 means the request went out, and the button is then disabled; with another result
  // it stays enabled.
  EXPECT_EQ(all->isEnabled(), app_controls::ptAppFacts().signOutAllResult == 0);
  // The results alternate so that each one has to change the button's state. Both 1 and 7 enable
  // it again, so the test is for non-zero, not for one certain code.
  for (auto [result, enabled] :
       std::vector<std::pair<std::uint32_t, bool>>{{0, false}, {1, true}, {0, false}, {7, true}}) {
    app_controls::postRevokeXmppToken(result);
    EXPECT_EQ(page->btnSignOutAll()->isEnabled(), enabled) << result;
  }
  auto refreshes = app_controls::chatDeviceListRefreshes();
  page->onRefresh();
  // Unlike the messenger's events, onRefresh asks for a refresh, and exactly once.
  EXPECT_EQ(app_controls::chatDeviceListRefreshes(), refreshes + 1);

  app_controls::setSwitchAccountHidesSignOut(true);
  // The switch is read during layout, so the page is laid out again before the buttons are
  // checked.
  page->relayoutUI();
  EXPECT_TRUE(page->btnSignOutAll()->isHidden());
  EXPECT_TRUE(row(*page, 0)->actionButton()->isHidden());
}

}  // namespace
