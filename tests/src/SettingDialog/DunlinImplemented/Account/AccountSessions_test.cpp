#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AccountDevicesFixture.h"
#include "App/VLReceiveCallSettingAPI.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NSProcessInfo.h"
#include "Kestrel/VLAlertPanel.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSConfirmAlert.h"
#include "Starling/NSEventMonitoringCenter.h"
#include "Starling/PVLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLScrollView.h"

namespace {

std::vector<std::string> names(const VLSettingAccountViewController& page) {
  std::vector<std::string> out;
  for (const auto& m : page.signDeviceArray()) out.push_back(m->deviceName());
  return out;
}

// Nothing before the first appearance; then the host's records off the main
// thread, in the host's order, with the switch-account rule on every button.
TEST_F(AccountDevicesTest, LoadsTheHostsRecords) {
  sessionsMode(true);
  ASSERT_FALSE(app_controls::loadUserDeviceRecords(app_controls::defaultUserDevicesFixture()));
  auto page = loadedPage();
  load(*page);
  EXPECT_EQ(app_controls::userDeviceListReads(), 0);
  EXPECT_FALSE(page->whereSignListView()->signDeviceInfoArray());

  page->viewWillAppear();
  load(*page);
  EXPECT_EQ(names(*page), (std::vector<std::string>{"Work Mac", "Pocket phone", "Web client", "Board room",
                                                    "Partner app", "unknown", "unknown"}));
  EXPECT_TRUE(env.logContains("newDeviceList size is 7"));
  EXPECT_TRUE(env.logContains("signDeviceArray count is 7"));
  const auto& models = page->signDeviceArray();
  EXPECT_EQ(models[0]->deviceHardware(), "Apple");
  EXPECT_TRUE(models[0]->currentSession());
  EXPECT_TRUE(models[5]->needHidenUnkonwnInfo());
  // Texts that are not UTF-8 count as empty.
  EXPECT_EQ(models[6]->os(), "unknown");
  EXPECT_EQ(page->whereSignListView()->infoTableView()->numberOfRows(), 7);
  EXPECT_FALSE(card(*page, 0)->signOutButton()->isEnabled());

  // Hardware off, asked on every load; no records gives an empty table.
  plover_controls::setFeatureToggle("web", "device_management_disable_show_hardware_info", "true");
  load(*page);
  EXPECT_TRUE(page->signDeviceArray()[1]->disableShowHardwareInfo());
  app_controls::setUserDeviceRecords({});
  load(*page);
  EXPECT_EQ(page->whereSignListView()->infoTableView()->numberOfRows(), 0);
  EXPECT_FALSE(page->whereSignListView()->signOutAllButton()->isHidden());

  // No module 6 or interface 8: the list stays.
  app_controls::setUserDeviceRecords({record("x", "pc", "X", "h", "o")});
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::UserDeviceList, false);
  load(*page);
  EXPECT_TRUE(page->signDeviceArray().empty());

  // A switcher that hides sign-out hides it on every card.
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::UserDeviceList, true);
  app_controls::setSwitchAccountHidesSignOut(true);
  auto hidden = appearedPage();
  load(*hidden);
  EXPECT_TRUE(hidden->whereSignListView()->signOutAllButton()->isHidden());
  EXPECT_TRUE(card(*hidden, 0)->signOutButton()->isHidden());
}

// Two loads overlap and the older finishes last: its list is dropped.
TEST_F(AccountDevicesTest, TheNewestLoadWins) {
  sessionsMode(true);
  auto page = appearedPage();
  app_controls::holdUserDeviceListReads(true);
  app_controls::setUserDeviceRecords({record("old", "pc", "Old", "h", "o")});
  page->reloadWhereYouSignListWithRefresh();
  app_controls::waitForHeldUserDeviceListReads(1);
  app_controls::setUserDeviceRecords({record("new", "pc", "New", "h", "o")});
  page->reloadWhereYouSignListWithRefresh();
  app_controls::waitForHeldUserDeviceListReads(2);
  app_controls::releaseHeldUserDeviceListRead(1);
  // The older read still waits, so the pool is not idle: the main queue is
  // drained until the newer hand-off arrives.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (page->signDeviceArray().empty() && std::chrono::steady_clock::now() < until) {
    env.runUntilIdle();
    std::this_thread::yield();
  }
  EXPECT_EQ(names(*page), (std::vector<std::string>{"New"}));
  app_controls::releaseHeldUserDeviceListRead(0);
  DispatchWaitForPoolIdle();
  env.runUntilIdle();
  EXPECT_EQ(names(*page), (std::vector<std::string>{"New"}));
  EXPECT_TRUE(env.logContains("dropped"));
}

// A confirmed sign-out goes out for the session the user confirmed, never
// for another, an empty identifier or this session.
TEST_F(AccountDevicesTest, SignsOutTheConfirmedSession) {
  sessionsMode(true);
  app_controls::ptAppFacts().webDomain = "example.test";
  app_controls::setUserDeviceRecords({record("me", "pc", "Mine", "", "macOS", 1),
                                      record("p1", "mobile", "Phone", "h", "o"),
                                      record("", "pc", "Nameless", "h", "o")});
  auto page = appearedPage();
  load(*page);
  auto& panel = *VLSConfirmAlert::shared()->confirmAlert();
  auto confirmRow = [&](std::int64_t row) {
    card(*page, row)->signOutButtonAction();
    EXPECT_EQ(panel.messageText(), "LN_SignOut_NewIM");
    return panel.pressButtonForTesting("LN_SignOut_NewIM");
  };
  ASSERT_TRUE(confirmRow(1));
  auto calls = app_controls::deviceSignOutCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].domain, "example.test");
  EXPECT_EQ(calls[0].deviceIdentifier, "p1");
  EXPECT_EQ(calls[0].number, 0);
  EXPECT_EQ(calls[0].output, "");

  // The empty identifier, the current session (asked directly) and a row
  // outside the list send nothing.
  confirmRow(2);
  page->deviceManagementSignOutClickWithRow(0, true);
  page->deviceManagementSignOutClickWithRow(7, true);
  EXPECT_EQ(app_controls::deviceSignOutCalls().size(), 1u);
  EXPECT_TRUE(env.logContains("has no session identifier"));
  EXPECT_TRUE(env.logContains("is this session"));

  // The list reloads while the alert is open: row 1 now shows another session.
  card(*page, 1)->signOutButtonAction();
  app_controls::setUserDeviceRecords({record("me", "pc", "Mine", "", "macOS", 1),
                                      record("p2", "pad", "Tablet", "h", "o"),
                                      record("p1", "mobile", "Phone", "h", "o")});
  load(*page);
  ASSERT_TRUE(panel.pressButtonForTesting("LN_SignOut_NewIM"));
  EXPECT_EQ(app_controls::deviceSignOutCalls().size(), 1u);
  EXPECT_TRUE(env.logContains("no longer shows the session"));

  // An empty domain stops it.
  app_controls::ptAppFacts().webDomain = "";
  confirmRow(1);
  EXPECT_EQ(app_controls::deviceSignOutCalls().size(), 1u);
}

// Sign-out of all: after the calling module's prompt, once; then a load.
TEST_F(AccountDevicesTest, SignsOutOfAllAfterTheCallQueuePrompt) {
  sessionsMode(true);
  auto page = appearedPage();
  auto confirmAll = [&] {
    page->whereSignListView()->signOutAllButton()->performClick();
    auto& panel = *VLSConfirmAlert::shared()->confirmAlert();
    EXPECT_EQ(panel.messageText(), "LN_Device_Management_Sign_out_all_sessions");
    return panel.pressButtonForTesting("LN_SignOut_NewIM");
  };
  // No calling module: at once, then a load.
  auto reads = app_controls::userDeviceListReads();
  ASSERT_TRUE(confirmAll());
  DispatchWaitForPoolIdle();
  EXPECT_EQ(app_controls::signOutAllCalls(), 1);
  EXPECT_EQ(app_controls::userDeviceListReads(), reads + 1);

  // The module prompts (YES): nothing until the user answers, then NO.
  auto callQueue = app_controls::installCallQueueHost();
  callQueue->setPromptsBeforeOptOutForTesting(true);
  ASSERT_TRUE(confirmAll());
  EXPECT_EQ(app_controls::signOutAllCalls(), 1);
  EXPECT_TRUE(callQueue->hasPendingCompletionForTesting());
  callQueue->continueAfterPromptForTesting();
  EXPECT_EQ(app_controls::signOutAllCalls(), 2);
  // The module answers NO: at once.
  ASSERT_TRUE(confirmAll());
  EXPECT_EQ(app_controls::signOutAllCalls(), 3);
  auto events = app_controls::tracker()->events();
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const nlohmann::json& e) { return e.value("settingName", 0) == 119; }),
            3);
  DispatchWaitForPoolIdle();
  env.runUntilIdle();
}

// A load frees the list it replaced (on the pool, off the main thread), and
// the page keeps only the new one.
TEST_F(AccountDevicesTest, ALoadFreesTheListItReplaced) {
  sessionsMode(true);
  app_controls::setUserDeviceRecords({record("a", "pc", "A", "h", "o"), record("b", "pc", "B", "h", "o")});
  auto page = appearedPage();
  std::weak_ptr<VLSWhereSignViewModel> replaced = page->signDeviceArray().at(1);
  app_controls::setUserDeviceRecords({record("c", "pc", "C", "h", "o")});
  load(*page);
  DispatchWaitForPoolIdle();
  EXPECT_TRUE(replaced.expired());
  EXPECT_EQ(names(*page), std::vector<std::string>{"C"});
}

// Up and down walk the enabled sign-out buttons; at the ends the key passes on.
TEST_F(AccountDevicesTest, ArrowKeysWalkTheSignOutButtons) {
  sessionsMode(true);
  app_controls::setUserDeviceRecords(
      {record("a", "pc", "A", "h", "o"), record("me", "pc", "Me", "h", "o", 1), record("c", "pc", "C", "h", "o")});
  auto page = appearedPage();
  auto list = page->whereSignListView();
  EXPECT_FALSE(list->hasKeyDownMonitor());
  auto window = std::make_shared<VLPlainWindow>(NSRect{{0, 0}, {800, 600}}, NSWindowStyleMaskTitled);
  window->setContentView(page->view());
  EXPECT_TRUE(list->hasKeyDownMonitor());
  EXPECT_EQ(NSEventMonitoringCenter::monitorIDs().size(), 1u);
  load(*page);

  ASSERT_TRUE(window->makeFirstResponder(list));
  EXPECT_EQ(window->firstResponder(), card(*page, 0)->signOutButton());
  auto key = [&](std::uint16_t code) { NSApplication::shared().sendEvent(NSEvent::keyDown(code), window); };
  key(VLSAccountWhereSignListView::kDownArrow);  // past the current session
  EXPECT_EQ(window->firstResponder(), card(*page, 2)->signOutButton());
  EXPECT_EQ(list->infoTableView()->lastScrolledRowForTesting(), 2);
  key(VLSAccountWhereSignListView::kDownArrow);  // the last: the table's own handling
  EXPECT_EQ(window->firstResponder(), card(*page, 2)->signOutButton());
  key(VLSAccountWhereSignListView::kUpArrow);
  EXPECT_EQ(window->firstResponder(), card(*page, 0)->signOutButton());

  // Another window's keys are not the list's.
  auto other = std::make_shared<VLPlainWindow>(NSRect{{0, 0}, {100, 100}}, NSWindowStyleMaskTitled);
  key(VLSAccountWhereSignListView::kDownArrow);
  NSApplication::shared().sendEvent(NSEvent::keyDown(VLSAccountWhereSignListView::kUpArrow), other);
  EXPECT_EQ(window->firstResponder(), card(*page, 2)->signOutButton());

  // Leaving the window takes the monitor away; coming back makes one again.
  list->removeFromSuperview();
  EXPECT_FALSE(list->hasKeyDownMonitor());
  page->view()->addSubview(list);
  page->view()->addSubview(list);
  EXPECT_EQ(NSEventMonitoringCenter::monitorIDs().size(), 1u);
}

// A focus step past a long run of buttons the keyboard cannot take (every
// session this one, as a server may send) makes no card on the way: only the
// cards that show and the one it lands on; with sign-out-all hidden, none.
TEST_F(AccountDevicesTest, AFocusStepMakesOnlyTheCardItLandsOn) {
  sessionsMode(true);
  std::vector<UserDeviceRecord> records;
  for (int i = 0; i < 200; ++i) records.push_back(record("s" + std::to_string(i), "pc", "S", "h", "o", i < 199));
  app_controls::setUserDeviceRecords(records);
  auto page = appearedPage();
  auto list = page->whereSignListView();
  auto window = std::make_shared<VLPlainWindow>(NSRect{{0, 0}, {800, 600}}, NSWindowStyleMaskTitled);
  window->setContentView(page->view());
  vl_layoutConstraints(page->view());
  load(*page);
  const auto& table = *list->infoTableView();
  const auto shown = table.madeRowCountForTesting();
  ASSERT_GT(shown, 0);

  ASSERT_TRUE(window->makeFirstResponder(list));
  EXPECT_EQ(window->firstResponder(), card(*page, 199)->signOutButton());
  EXPECT_LE(table.madeRowCountForTesting(), 2 * shown + 1) << "the cards at the top and those at the end";
  EXPECT_FALSE(table.rowViewAtRow(100, false));

  list->signOutAllButton()->setHidden(true);
  load(*page);
  const auto atTheEnd = table.madeRowCountForTesting();
  EXPECT_TRUE(window->makeFirstResponder(list));
  EXPECT_EQ(window->firstResponder(), list);
  EXPECT_EQ(table.madeRowCountForTesting(), atTheEnd);
}

// The encryption button joins once, goes, and the scroll view's bottom follows.
TEST_F(AccountDevicesTest, TheListsEncryptionButton) {
  auto list = VLSAccountWhereSignListView::make();
  auto scrollBottom = [&] {
    return vl_describeConstraint(vl_constraintsOf(*list->scrollView()).back(),
                                 [](const NSView*) { return std::string("v"); });
  };
  EXPECT_EQ(scrollBottom(), "bottom = v.top");
  list->refreshEncryptButton(true);
  list->refreshEncryptButton(true);
  auto encrypt = list->encryptButton();
  ASSERT_TRUE(encrypt);
  EXPECT_EQ(std::count(list->subviews().begin(), list->subviews().end(), encrypt), 1);
  EXPECT_EQ(scrollBottom(), "bottom = v.top - 10");
  EXPECT_EQ(encrypt->label(), "LN_Device_Management_386882");
  list->refreshEncryptButton(false);
  EXPECT_EQ(encrypt->superview(), nullptr);
  EXPECT_EQ(scrollBottom(), "bottom = v.top");

  // The scroller shows below 13.0 only.
  NSProcessInfo::setOperatingSystemVersionTextForTesting("12.6");
  EXPECT_TRUE(VLSAccountWhereSignListView::make()->scrollView()->hasVerticalScroller());
  NSProcessInfo::setOperatingSystemVersionTextForTesting("13.0");
  EXPECT_FALSE(VLSAccountWhereSignListView::make()->scrollView()->hasVerticalScroller());
}

}  // namespace
