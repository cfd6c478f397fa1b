/*
 * Drives the account settings page through its life and checks what it does to the services around
 * it: creation registers router targets and a coach-mark listener, view set-up adds the
 * device-list observer, appearing refreshes the parts, and cleanUp() takes the registrations back.
 * Recording classes turn calls into ordered strings, so a test can compare whole sequences instead
 * of single flags. The host is simulated through control functions whose counters add up within a
 * test. The page's height refresh shows up after env.runUntilIdle(), which separates immediate
 * steps from queued ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "AccountFixture.h"
#include "App/AccountHostControls.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "AppKit/NSClipView.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSOpenPanel.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableViewDataSource.h"
#include "AppKit/NSTableViewDelegate.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "Osprey/CoachMarkControls.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Osprey/VLCoachMarkProtocol.h"
#include "Plover/Controls.h"
#include "SettingDialog/SideBar/VLSettingSideBarRowView.h"
#include "SettingDialog/Widgets/VLMyPresenceInfo.h"
#include "Starling/Button.h"
#include "Starling/PVLButton.h"
#include "Starling/VLTableView.h"
#include "Wren/VLCoachMarkDefines.h"

namespace {

// A page that writes down the steps the other features fill.
class RecordingPage : public VLSettingAccountViewController {
 public:
  // These overrides record and stop there; the base version does not run. update() alone passes on
  // to the base class, so the real presence work still happens on this page.
  void toggleUIWithAllowMultiLogin(bool allow) override { steps.push_back(allow ? "toggle multi" : "toggle single"); }
  void updateUserType() override { steps.push_back("user type"); }
  void updateDLP() override { steps.push_back("dlp"); }
  void checkToShowEncryptButton() override { steps.push_back("encryption"); }
  void refreshViewHeight() override { steps.push_back("height"); }
  void update() override {
    steps.push_back("presence");
    VLSettingAccountViewController::update();
  }
  void reloadWhereYouSignListWithRefresh() override { steps.push_back("sessions"); }
  std::vector<std::string> steps;
};

// The steps one relayout makes at once, in order. "height" is absent because it arrives later from
// the main queue, so callers append it after draining.
std::vector<std::string> relayoutSteps(const char* toggle) {
  return {toggle, "presence", "user type", "dlp", "encryption"};
}

// A coach-mark service that notes which page targets were in place when the
// timer listener came and went.
class WatchingCoachMarks : public NSObject, public VLCoachMarkProtocol {
 public:
  bool isCoachMarkAvailableWithIdentifier(const std::string&) override { return false; }
  void markCoachMarkShowingWithIdentifier(const std::string&) override {}
  void markCoachMarkShownWithIdentifier(const std::string&) override {}
  void registerCoachMark(const std::string&, std::int32_t, const std::string&, const std::string&,
                         std::int32_t) override {}
  void unRegisterCoachMark(const std::string&) override {}
  void addListenReceiveCoachMarkTimerByTarget(const void*, TimerCompletion) override {
    // The snapshot is taken during the call, so it shows what was registered at that instant.
    notes.push_back("add " + targets());
  }
  void removeListenByTarget(const void*) override { notes.push_back("remove " + targets()); }
  std::vector<std::string> notes;

 private:
  // One number per protocol, in the order audio status, meeting, messenger, sink. A single audio
  // target and nothing else gives "1000".
  static std::string targets() {
    auto& router = VLRouterCenter::shared();
    return std::to_string(router.targetCountForProtocol<VLPSAudioStatusProtocol>()) +
           std::to_string(router.targetCountForProtocol<VLMeetingProtocol>()) +
           std::to_string(router.targetCountForProtocol<VLMessengerUISinkProtocol>()) +
           std::to_string(router.targetCountForProtocol<VLPTSinkProtocol>());
  }
};

class WatchingMainRouter : public NSObject, public IVLPTRouterCenter {
 public:
  std::shared_ptr<WatchingCoachMarks> coachMarks = std::make_shared<WatchingCoachMarks>();

 protected:
  std::shared_ptr<void> singletonForType(std::type_index protocol) override {
    // The cast to the protocol type comes before the type is erased to void. WatchingCoachMarks
    // has two bases, so a void pointer made straight from it could hold a different address from
    // its protocol part, and casting that back to VLCoachMarkProtocol would go wrong.
    if (protocol == typeid(VLCoachMarkProtocol)) return std::shared_ptr<VLCoachMarkProtocol>(coachMarks);
    return nullptr;
  }
};

// A side-bar row that writes down each change of its hover.
class WatchedRow : public VLSettingSideBarRowView {
 public:
  // The log is held by reference and belongs to FourRows, so the data source must outlive the rows
  // it hands out.
  WatchedRow(std::int64_t row, std::vector<std::string>& log) : row_(row), log_(log) {}
  void setNeedsDisplay(bool on) override {
    VLSettingSideBarRowView::setNeedsDisplay(on);
    // Repaints that leave the hover as it was are dropped. shown_ starts false, so a row's first
    // entry can only be "on".
    if (hovered() == shown_) return;
    shown_ = hovered();
    log_.push_back("row " + std::to_string(row_) + (shown_ ? " on" : " off"));
  }

 private:
  std::int64_t row_;
  std::vector<std::string>& log_;
  bool shown_ = false;
};

// Supplies watched rows that all write to one log, which keeps the order of changes across rows
// and not just within one.
class FourRows : public NSObject, public NSTableViewDataSource, public NSTableViewDelegate {
 public:
  std::int64_t numberOfRowsInTableView(NSTableView&) override { return 4; }
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView&, NSTableColumn*, std::int64_t) override {
    return std::make_shared<NSView>();
  }
  std::shared_ptr<NSTableRowView> tableViewRowViewForRow(NSTableView&, std::int64_t row) override {
    return std::make_shared<WatchedRow>(row, log);
  }
  std::vector<std::string> log;
};

std::vector<nlohmann::json> trackedAccountEvents() {
  std::vector<nlohmann::json> out;
  // An event without a category counts as 0 and is left out. The result holds copies, in tracking
  // order.
  for (auto& e : app_controls::tracker()->events())
    if (e.value("category", 0) == 9) out.push_back(e);
  return out;
}

}  // namespace

TEST_F(AccountTest, AppearanceRefreshesEachPartTwiceAndRelayoutWaitsForIt) {
  app_controls::ptAppFacts().allowMultiDeviceLogin = 1;
  auto page = VLSettingAccountViewController::make<RecordingPage>();
  // Before the page has appeared a relayout does nothing, not even later: the queue is drained and
  // the list is still empty.
  page->relayoutUI();
  env.runUntilIdle();
  EXPECT_TRUE(page->steps.empty());
  EXPECT_FALSE(page->hasAppeared());

  page->setDeeplinkID("devices");
  page->viewWillAppear();
  // Appearing runs four parts directly and then a relayout of five, nine steps in all before the
  // queue runs. Presence belongs to the relayout alone, so it is recorded once while the other
  // four come twice.
  auto expected = std::vector<std::string>{"toggle multi", "user type", "dlp", "encryption"};
  for (auto& step : relayoutSteps("toggle multi")) expected.push_back(step);
  EXPECT_EQ(page->steps, expected);
  env.runUntilIdle();  // the height comes later, on the main queue
  expected.push_back("height");
  EXPECT_EQ(page->steps, expected);
  EXPECT_TRUE(page->hasAppeared());

  page->viewWillDisappear();
  EXPECT_EQ(page->deeplinkID(), "devices");  // the base page's steps do not run

  page->steps.clear();
  app_controls::ptAppFacts().allowMultiDeviceLogin = 0;
  // Having appeared once is enough: the relayout works even after viewWillDisappear(). The host's
  // setting is read anew, so with 0 the first step turns into "toggle single".
  page->relayoutUI();
  env.runUntilIdle();
  expected = relayoutSteps("toggle single");
  expected.push_back("height");
  EXPECT_EQ(page->steps, expected);
}

TEST_F(AccountTest, ThePresenceComesFromTheChatModuleAndRefreshesTheHomeTab) {
  auto page = VLSettingAccountViewController::make();
  page->view();
  app_controls::chatUI()->myPresence = 3;
  app_controls::ptAppFacts().imEnabled = 1;
  page->updateUserButton();
  ASSERT_TRUE(page->presenceInfo());
  EXPECT_EQ(page->presenceInfo()->statusDescription(), "Available");
  EXPECT_EQ(page->presenceImageView()->image(), page->presenceInfo()->presenceImage());
  EXPECT_EQ(page->presenceImageView()->accessibilityDescription(), page->presenceInfo()->accessibilityString());
  EXPECT_FALSE(page->presenceImageView()->isHidden());
  EXPECT_TRUE(env.logContains("updateUserButton"));
  // The counter adds up: 1 here and 2 after the second refresh, so the home tab is told even when
  // the image hides.
  EXPECT_EQ(osprey_controls::onboardingAvatarUpdates(), 1);

  // Without the chat module: presence 0, status 0; without chat for the
  // account the image hides.
  VLRouterCenter::shared().removeSingletonForProtocol<VLChatUIInterfaceProtocol>();
  app_controls::ptAppFacts().imEnabled = 0;
  page->updateUserButton();
  EXPECT_EQ(page->presenceInfo()->statusDescription(), "LN_Offline_19901");
  EXPECT_TRUE(page->presenceImageView()->isHidden());
  EXPECT_EQ(osprey_controls::onboardingAvatarUpdates(), 2);
}

TEST_F(AccountTest, InitRegistersInOrderAndCleanUpTakesItAllBackTwice) {
  auto router = std::make_shared<WatchingMainRouter>();
  // The router has to be in place before the page is made, since the page adds its listener while
  // it is being created.
  VLRouterCenter::shared().registerSingletonForProtocol<IVLPTRouterCenter>(router);
  auto page = VLSettingAccountViewController::make();
  page->cleanUp();
  page->cleanUp();
  // Audio status first, then the listener, then meeting, messenger and sink.
  EXPECT_EQ(router->coachMarks->notes, (std::vector<std::string>{"add 1000", "remove 0000", "remove 0000"}));
}

TEST_F(AccountTest, TheDeviceListObserverLivesFromViewSetUpToCleanUp) {
  auto& center = NSNotificationCenter::defaultCenter();
  // Counts are compared with a baseline, since other objects may observe the same notification.
  auto before = center.observerCount(VLSettingAccountViewController::kUserDeviceListUpdateNotification);
  auto older = VLSettingAccountViewController::make<RecordingPage>();
  older->view();  // the older device list: no observer
  EXPECT_EQ(center.observerCount(VLSettingAccountViewController::kUserDeviceListUpdateNotification), before);

  // The toggle is set before the view is made, because view set-up is when the page adds its
  // observer.
  plover_controls::setFeatureToggle("web", "device_management_feature_toggle", "true");
  auto page = VLSettingAccountViewController::make<RecordingPage>();
  page->view();
  // Delivery is synchronous, so the step can be checked with no queue to drain.
  center.postNotificationName(VLSettingAccountViewController::kUserDeviceListUpdateNotification);
  EXPECT_EQ(page->steps, std::vector<std::string>{"sessions"});

  page->cleanUp();
  page->cleanUp();
  center.postNotificationName(VLSettingAccountViewController::kUserDeviceListUpdateNotification);
  EXPECT_EQ(page->steps, std::vector<std::string>{"sessions"});
  EXPECT_EQ(center.observerCount(VLSettingAccountViewController::kUserDeviceListUpdateNotification), before);
}

TEST_F(AccountTest, TheAccountButtonsTrackAndAskTheHost) {
  auto page = VLSettingAccountViewController::make();
  page->view();
  page->viewMyProfileButton()->performClick();
  page->updateAccountButton()->performClick();
  page->accountAdvanceFeatureButton()->performClick();
  EXPECT_EQ(app_controls::navWebCalls(), (std::vector<std::pair<std::int32_t, std::string>>{{1, ""}}));
  EXPECT_EQ(app_controls::upgradeCalls(), 1);
  // Reads the event list afresh on each call, so the same check serves before and after the
  // interface is switched off.
  auto opened = [] {
    auto events = ps_controls::events();
    return std::count(events.begin(), events.end(), "OpenWebPage 4");
  };
  EXPECT_EQ(opened(), 1);

  ps_controls::setInterfaceAvailable("IPSWebAgentAPI", false);
  page->accountAdvanceFeatureButton()->performClick();  // tracked, nothing opened
  EXPECT_EQ(opened(), 1);

  auto events = trackedAccountEvents();
  // Stops the test on a wrong count, since names[] below has just four entries.
  ASSERT_EQ(events.size(), 4u);
  const int names[] = {114, 115, 116, 116};
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i]["settingName"], names[i]);
    EXPECT_EQ(events[i]["subcategory"], 0);
    EXPECT_EQ(events[i]["settingType"], 8);
    // A key that is absent also passes: operator[] on a mutable json object adds it as null.
    EXPECT_TRUE(events[i]["oldValue"].is_null() && events[i]["newValue"].is_null() && events[i]["context"].is_null());
  }
}

TEST_F(AccountTest, TheDeviceListNamesTrackWithTheirSubcategory) {
  // Names 117 to 119 go to subcategory 22, the others here to 0. The tracking call is static, so
  // no page is needed.
  const std::pair<int, int> cases[] = {{114, 0}, {116, 0}, {117, 22}, {118, 22}, {119, 22}, {120, 0}};
  for (const auto& [name, subcategory] : cases)
    VLSettingAccountViewController::trackSettingInteractionWithName(name, 8, nullptr, nullptr);
  auto events = trackedAccountEvents();
  ASSERT_EQ(events.size(), std::size(cases));
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    EXPECT_EQ(events[i]["settingName"], cases[i].first);
    EXPECT_EQ(events[i]["subcategory"], cases[i].second);
  }
}

TEST_F(AccountTest, HoverMovesRowByRowAndClearsOutsideTheRows) {
  auto rows = std::make_shared<FourRows>();
  auto table = std::make_shared<VLTableView>(NSMakeRect(0, 0, 200, 200));
  table->setDataSource(rows);
  table->setDelegate(rows);
  table->reloadData();
  auto page = VLSettingAccountViewController::make();
  page->setTabDeviceList(table);
  // Points 5 in from the row's left edge and halfway down it, away from the borders between rows.
  auto pointAt = [&](std::int64_t row) {
    auto rect = table->rectOfRow(row);
    NSEvent::setMouseLocationForTesting({rect.origin.x + 5, rect.origin.y + rect.size.height / 2});
  };

  pointAt(2);
  page->mouseEnteredView(table.get());
  page->mouseMovedOnView(table.get());  // the same row: nothing changes
  pointAt(3);
  page->mouseMovedOnView(table.get());
  // One point past the end of row 3, the last, so no row is hit.
  NSEvent::setMouseLocationForTesting({5, table->rectOfRow(3).maxY() + 1});
  page->mouseMovedOnView(table.get());
  // The second event on row 2 adds no entry. Moving on clears the old row before it lights the new
  // one, and leaving the rows gives the final "row 3 off".
  EXPECT_EQ(rows->log, (std::vector<std::string>{"row 2 on", "row 2 off", "row 3 on", "row 3 off"}));
  EXPECT_EQ(table->latestHoveredRowView(), nullptr);

  pointAt(1);
  page->mouseMovedOnView(table.get());
  // The pointer still lies over row 1 here, so it is the exit itself that clears the hover, not
  // the position.
  page->mouseExitedView(table.get());
  EXPECT_EQ(rows->log.back(), "row 1 off");
  EXPECT_EQ(table->latestHoveredRowView(), nullptr);
}

TEST_F(AccountTest, TheCoachMarkTimerIsRelayedForItsOwnIdentifierOnly) {
  auto page = VLSettingAccountViewController::make();
  // The listener is there as soon as the page is made; view() has not been called.
  EXPECT_EQ(osprey_controls::coachMarkTimerListeners(), 1u);
  osprey_controls::fireCoachMarkTimer("SomeOtherToast");
  EXPECT_EQ(app_controls::coachMarkTimerPosts(), 0);
  osprey_controls::fireCoachMarkTimer(kCoachMark_SmartRecognitionToast);
  EXPECT_EQ(app_controls::coachMarkTimerPosts(), 1);
  page->cleanUp();
  EXPECT_EQ(osprey_controls::coachMarkTimerListeners(), 0u);
  // With the listener gone, even the matching identifier is no longer relayed and the count stays
  // at 1.
  osprey_controls::fireCoachMarkTimer(kCoachMark_SmartRecognitionToast);
  EXPECT_EQ(app_controls::coachMarkTimerPosts(), 1);
}

TEST_F(AccountTest, DidAppearResetsAndScrollsOnlyWithSmartRecognition) {
  auto window = NSWindow::make(NSMakeRect(0, 0, 800, 600), 0);
  auto scroll = std::make_shared<NSScrollView>(NSMakeRect(0, 0, 600, 400));
  window->contentView()->addSubview(scroll);
  auto page = VLSettingAccountViewController::make<RecordingPage>();
  // A page 1200 high in a scroll view 400 high leaves room for the offset of 300 used below.
  page->view()->setFrame(NSMakeRect(0, 0, 600, 1200));
  scroll->setDocumentView(page->view());
  auto scrollTo = [&](NSPoint point) { scroll->contentView()->scrollToPoint(point); };

  // The pass with the feature off must come first, as nothing in the loop turns it off again.
  // Flags, steps and scroll position are set anew so that the first pass cannot colour the second.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    if (on) smartRecognitionOn();
    page->setIsVoicePrint(true);
    page->setIsReuseSmartVoice(true);
    page->setIsCreateNewVoiceReuse(true);
    page->steps.clear();
    scrollTo({0, 300});
    auto loops = window->keyViewLoopRecalculations();

    page->viewDidAppear();
    // Off: the flags stay true, no step is recorded and the offset stays 300. On: the flags turn
    // false, the height is refreshed and the offset becomes 0. The key view loop is recalculated
    // once in either case.
    EXPECT_EQ(page->isVoicePrint(), !on);
    EXPECT_EQ(page->isReuseSmartVoice(), !on);
    EXPECT_EQ(page->isCreateNewVoiceReuse(), !on);
    EXPECT_EQ(page->steps, on ? std::vector<std::string>{"height"} : std::vector<std::string>{});
    EXPECT_EQ(scroll->contentView()->bounds().origin.y, on ? 0 : 300);  // the page is flipped: its top is 0
    EXPECT_EQ(window->keyViewLoopRecalculations(), loops + 1);
  }
}

TEST_F(AccountTest, LeavingThePageClosesTheEditorAndCancelsTheExportChooser) {
  auto page = VLSettingAccountViewController::make();
  auto editor = std::make_shared<VLEditAvatarPanel>(NSMakeRect(0, 0, 300, 300), 0);
  editor->makeKeyAndOrderFront();
  page->setEditAvatarPanel(editor);
  auto chooser = NSOpenPanel::openPanel();
  std::vector<long> responses;
  // Recording the response shows that the chooser is ended through its handler and not merely
  // hidden.
  chooser->beginWithCompletionHandler([&](long response) { responses.push_back(response); });
  page->setDownloadSmartRecognitionPanel(chooser);

  page->viewWillDisappear();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(responses, std::vector<long>{NSModalResponseCancel});
  EXPECT_FALSE(chooser->isVisible());
  // The page drops its pointer after cancelling, so the clean-up further down meets only the
  // second chooser.
  EXPECT_EQ(page->downloadSmartRecognitionPanel(), nullptr);

  // Closing the window with a chooser up: clean-up cancels it too.
  auto second = NSOpenPanel::openPanel();
  second->beginWithCompletionHandler([&](long response) { responses.push_back(response); });
  page->setDownloadSmartRecognitionPanel(second);
  page->cleanUp();
  // The list adds up over both choosers, so two entries mean one cancel for each.
  EXPECT_EQ(responses, (std::vector<long>{NSModalResponseCancel, NSModalResponseCancel}));
  EXPECT_EQ(page->downloadSmartRecognitionPanel(), nullptr);
}

TEST_F(AccountTest, EveryMeetingTargetHearsAStatusCommandWhateverTheAnswers) {
  auto page = VLSettingAccountViewController::make();
  auto other = VLSettingAccountViewController::make();
  // One answer comes back per page. The first already says true, yet the log holds the line twice,
  // so a true answer does not end the round.
  EXPECT_EQ(app_controls::postConfStatusChanged(318, 5), (std::vector<bool>{true, true}));
  EXPECT_EQ(env.logCount("cmd = 318, params = 5"), 2u);
}
