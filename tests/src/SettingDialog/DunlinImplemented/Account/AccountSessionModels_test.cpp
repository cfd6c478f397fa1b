/*
 * Checks the device list of the account page from the bottom up: the session models that tidy the
 * host's texts, the cards built from them, and the panel that asks for confirmation. Values flow
 * one way, from the model's setters through updateSignDeviceInfoWithInfos() into row heights,
 * labels, tooltips and constraints. The order of the setters matters, because the hardware text
 * depends on the OS already stored. The panel is a shared object shown several times in one test,
 * so each step starts from the state the one before left.
 */
#include <gtest/gtest.h>

#include "AccountDevicesFixture.h"
#include "App/HostNotifications.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLAlertPanel.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSConfirmAlert.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSLabel.h"
#include "Starling/VLHelpButton.h"

namespace {

// The setters' placeholder rules, the Mac's hardware and the icon table.
TEST_F(AccountDevicesTest, ModelsNormaliseTheHostsTexts) {
  struct Hardware {
    std::string os, hardware;
    bool osFirst;
    std::string shown;
  };
  // Empty hardware becomes "Apple" only if the OS is exactly "macOS" and was set first; "MacOS"
  // misses because case counts. With the OS set afterwards the text stays "unknown", as setOs()
  // does not go back over it. A real value such as "M3" is kept.
  for (const auto& c : std::vector<Hardware>{{"macOS", "", true, "Apple"},
                                             {"MacOS", "", true, "unknown"},
                                             {"", "", true, "unknown"},
                                             {"macOS", "", false, "unknown"},
                                             {"macOS", "M3", true, "M3"}}) {
    VLSWhereSignViewModel m;
    if (c.osFirst) m.setOs(c.os);
    m.setDeviceHardware(c.hardware);
    if (!c.osFirst) m.setOs(c.os);
    EXPECT_EQ(m.deviceHardware(), c.shown) << c.os << (c.osFirst ? " first" : " after");
  }
  VLSWhereSignViewModel m;
  // Three setters, three results: an empty name is replaced, a location of one space is kept as it
  // is, and an empty type stays empty.
  m.setDeviceName("");
  m.setLocation(" ");
  m.setDeviceType("");
  EXPECT_EQ(m.deviceName(), "unknown");
  EXPECT_EQ(m.location(), " ");
  EXPECT_EQ(m.deviceType(), "");

  // The type must match exactly, so "PC" falls to the unknown icon while "pc" gets the Mac one.
  // "browser" and "pwa" share an icon.
  for (const auto& [type, icon] :
       std::vector<std::pair<std::string, std::string>>{{"pc", "velt_setting_device_mac"},
                                                        {"pad", "velt_setting_device_pad"},
                                                        {"mobile", "velt_setting_device_phone"},
                                                        {"pvh", "velt_setting_device_pvh"},
                                                        {"browser", "velt_setting_device_browser"},
                                                        {"pwa", "velt_setting_device_browser"},
                                                        {"PC", "velt_setting_device_unknown"},
                                                        {"", "velt_setting_device_unknown"}}) {
    VLSWhereSignViewModel model;
    model.setDeviceType(type);
    ASSERT_TRUE(model.image()) << type;
    EXPECT_EQ(model.image()->name(), icon) << type;
  }

  VLSWhereSignViewModel blank;
  blank.setOs("");
  blank.setDeviceHardware("");
  blank.setLocation("");
  // The hardware already reads "unknown" by now, so the placeholder counts as blank too. One real
  // value, here the location, is enough to turn the answer to false.
  EXPECT_TRUE(blank.needHidenUnkonwnInfo());
  blank.setLocation("Porto");
  EXPECT_FALSE(blank.needHidenUnkonwnInfo());
}

// Heights by the first-line rule, the hardware switch and the last row; the
// hardware line left out; the tooltips and the spoken label.
TEST_F(AccountDevicesTest, CardsLayOutAndFillFromTheirModels) {
  auto list = VLSAccountWhereSignListView::make();
  auto& table = *list->infoTableView();
  // With no rows loaded the height falls back to 96, as it does for row 9 of the five-row list
  // below.
  EXPECT_EQ(list->tableViewHeightOfRow(table, 0), 96);
  auto model = [](const std::string& name, const std::string& os, bool blank, bool hardwareOff, bool current,
                  bool msdk) {
    auto m = std::make_shared<VLSWhereSignViewModel>();
    m->setDeviceIdentifier("id-" + name);
    m->setDeviceName(name);
    // The OS goes in before the hardware, whose setter depends on it. A blank model ignores the os
    // argument, so "C" gets an empty OS despite "Linux".
    m->setOs(blank ? "" : os);
    m->setDeviceHardware(blank ? "" : "Hardware");
    m->setLocation(blank ? "" : "Lisbon");
    m->setDisableShowHardwareInfo(hardwareOff);
    m->setCurrentSession(current);
    m->setIsMSDK(msdk);
    return m;
  };
  list->updateSignDeviceInfoWithInfos(
      {model("A", "macOS", false, false, true, false), model("  ", "  ", false, false, false, true),
       model("C", "Linux", true, false, false, false), model("D", "Linux", false, true, false, false),
       model("E", "Linux", false, false, false, false)});
  std::vector<double> heights;
  for (std::int64_t r = 0; r < 5; ++r) heights.push_back(list->tableViewHeightOfRow(table, r));
  // A full card is 96, a blank one 55, and one with hardware off 76, which is 20 less. The last
  // row loses 15: E is a full card at 96 - 15 = 81. The single-row lists below follow the same
  // rule, with 55 - 15 = 40 and 76 - 15 = 61.
  EXPECT_EQ(heights, (std::vector<double>{96, 96, 55, 76, 81}));
  EXPECT_EQ(list->tableViewHeightOfRow(table, 9), 96);
  list->updateSignDeviceInfoWithInfos({model("C", "", true, false, false, false)});
  EXPECT_EQ(list->tableViewHeightOfRow(table, 0), 40);
  list->updateSignDeviceInfoWithInfos({model("D", "Linux", false, true, false, false)});
  EXPECT_EQ(list->tableViewHeightOfRow(table, 0), 61);
  // Without E the hardware-off card D is also the last row, which matters for the bottom
  // constraint checked below.
  list->updateSignDeviceInfoWithInfos(
      {model("A", "macOS", false, false, true, false), model("  ", "  ", false, false, false, true),
       model("C", "Linux", true, false, false, false), model("D", "Linux", false, true, false, false)});

  auto cell = [&](std::int64_t row) {
    // The last argument has the table make the cell if it has none yet. The cast gives null for
    // any other kind of view.
    return std::dynamic_pointer_cast<VLSWhereSignCellView>(table.viewAtColumnRow(0, row, true));
  };
  auto current = cell(0);
  EXPECT_FALSE(current->signOutButton()->isEnabled());
  EXPECT_EQ(current->signOutButton()->toolTip(), "LN_Device_Management_Your_current_session");
  EXPECT_EQ(current->signOutButton()->accessibilityLabel(), "Sign out of A macOS");
  EXPECT_EQ(current->deviceHardwareLabel()->superview(), current->contentView());
  EXPECT_EQ(current->toolTip(), "");
  auto external = cell(1);
  EXPECT_TRUE(external->signOutButton()->isEnabled());
  EXPECT_EQ(external->signOutButton()->toolTip(), "LN_SignOut_NewIM");
  // The name and OS of this row are two spaces each. The spoken label treats them as blank and
  // drops the "of ..." part, yet the OS label itself stays visible, unlike that of the blank row
  // 2.
  EXPECT_EQ(external->signOutButton()->accessibilityLabel(), "Sign out");
  EXPECT_EQ(external->toolTip(), "LN_Device_Management_3rd_party_Velt_App");
  EXPECT_TRUE(cell(2)->osLabel()->isHidden());
  EXPECT_FALSE(cell(1)->osLabel()->isHidden());
  // Hardware off: no hardware label, the OS under the name.
  auto noHardware = cell(3);
  EXPECT_EQ(noHardware->deviceHardwareLabel()->superview(), nullptr);
  // Taken by position: the second constraint made on the label has to be its top. Adding or
  // reordering constraints in the card changes what this index finds.
  auto osTop = vl_constraintsOf(*noHardware->osLabel())[1];
  EXPECT_EQ(osTop.secondItem.lock(), noHardware->deviceNameLabel());
  // The bottom constraint is expected to be the last one made on the content view. Every view is
  // described as "row", because the offset is what counts here.
  EXPECT_EQ(vl_describeConstraint(vl_constraintsOf(*noHardware->contentView()).back(),
                                  [](const NSView*) { return std::string("row"); }),
            "bottom = row.bottom - 5");
  EXPECT_EQ(vl_describeConstraint(vl_constraintsOf(*cell(0)->contentView()).back(),
                                  [](const NSView*) { return std::string("row"); }),
            "bottom = row.bottom - 15");
}

// One panel: cancel then confirm with their styles; each runs its action and
// closes; log-out closes with neither run.
TEST_F(AccountDevicesTest, TheConfirmationPanel) {
  auto alert = VLSConfirmAlert::shared();
  std::vector<std::string> ran;
  auto show = [&] {
    alert->show(
        {"message", "information", "Confirm", "Cancel"}, [&] { ran.push_back("confirm"); },
        [&] { ran.push_back("cancel"); });
  };
  show();
  // The reference is taken once and used through all later show() calls, so the alert must keep
  // the same panel object and refill it.
  auto& panel = *alert->confirmAlert();
  EXPECT_TRUE(alert->isShown());
  EXPECT_EQ(panel.minSize().width, 400);
  EXPECT_EQ(panel.minSize().height, 156);
  EXPECT_TRUE(panel.isCentered());
  EXPECT_TRUE(panel.supportWrapsMessage());
  EXPECT_EQ(panel.messageText(), "message");
  // The buttons stand in the opposite order to the texts passed in: Cancel at 0 and Confirm at 1.
  // The count is asserted first because the lines below index into the list.
  ASSERT_EQ(panel.buttons().size(), 2u);
  EXPECT_EQ(panel.buttons()[0]->title(), "Cancel");
  EXPECT_EQ(panel.panelButtonStyle(*panel.buttons()[0]), 1);
  EXPECT_EQ(panel.buttons()[1]->title(), "Confirm");
  EXPECT_EQ(panel.panelButtonStyle(*panel.buttons()[1]), 3);
  EXPECT_FALSE(panel.buttons()[1]->keyEquivalent().empty());
  show();  // a new confirmation replaces the open one
  // Still two buttons and not four: the earlier pair is cleared before the new one is added.
  EXPECT_EQ(panel.buttons().size(), 2u);
  ASSERT_TRUE(panel.pressButtonForTesting("Confirm"));
  EXPECT_FALSE(alert->isShown());
  // Confirm has closed the panel, so it must be shown again before Cancel can be pressed.
  show();
  ASSERT_TRUE(panel.pressButtonForTesting("Cancel"));
  EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "cancel"}));

  show();
  NSNotificationCenter::defaultCenter().postNotificationName(kNoti_LogOut);
  EXPECT_FALSE(alert->isShown());
  // The size is still 2 from the two presses, so closing on log-out does not count as a cancel.
  EXPECT_EQ(ran.size(), 2u);
}

}  // namespace
