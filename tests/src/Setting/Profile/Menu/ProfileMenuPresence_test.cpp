/*
 * Calls the profile menu controller's actions and compares what reached the simulated host, kept
 * as one ordered list of strings, and which usage events were tracked. The strings are put
 * together by the fixture's fakes and its notification observer, so an expected entry has to match
 * their wording and spacing exactly. The controller is one shared object, so rounds within a test
 * clear the host's list before they compare again.
 */
#include <gtest/gtest.h>

#include "App/AccountHostControls.h"
#include "ProfileMenuTestSupport.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Setting/Profile/Menu/VLUpgradeView.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "Starling/Controls.h"
#include "Wren/VLChatMessenger.h"

namespace {
// The Settings window as the custom snooze row opens it.
class ShowingWindow : public IVLSettingWindow {
 public:
  std::shared_ptr<VLSettingItemViewController> selectedItem() const override { return nullptr; }
  bool isWindowLoadedAndVisible() const override { return false; }
  bool reloadTabs(bool) override { return true; }
  void showWithTabID(VLSettingTabID tabID, const std::string& deeplinkID) override {
    // Tab number and link become one entry, so tab 5 with the link autodnd is stored as "5
    // autodnd".
    shown.push_back(std::to_string(tabID) + " " + deeplinkID);
  }
  std::vector<std::string> shown;
};

using Calls = std::vector<std::string>;
using Events = std::vector<std::vector<int>>;
// Builds the entry the fixture's observer writes for a status change: the notification's name, a
// space, then the dumped user info. The empty message and the order of the keys are part of the
// comparison.
std::string presence(int code) {
  return "kIMUserStatusChanged {\"kIMUserCustomMessage\":\"\",\"kIMUserStatus\":" + std::to_string(code) + "}";
}
}  // namespace

TEST_F(ProfileMenuTest, PresenceChoicesClearTheLockOnlyForAvailableAndBusy) {
  host_.screenLocked = true;
  auto c = controller();
  c->onAvailable();
  c->onAway();
  c->onBusy();
  c->onOutOfOffice();
  // With the screen locked, codes 3 and 5 each have "lock NO" directly before their status post,
  // while 1 and 6 are posted with the lock left alone.
  EXPECT_EQ(host_.calls, (Calls{"lock NO", presence(3), presence(1), "lock NO", presence(5), presence(6)}));
  EXPECT_EQ(events(), (Events(4, {707, 320, 19})));

  host_.calls.clear();
  // With no lock to clear, the same busy action posts its status and nothing else.
  host_.screenLocked = false;
  c->onBusy();
  EXPECT_EQ(host_.calls, (Calls{presence(5)}));
}

TEST_F(ProfileMenuTest, SnoozeAndWorkLocationReachTheHostWithTheirEvents) {
  auto c = controller();
  for (long minutes : {20, 60, 120, 240, 480, 1440}) c->onChangeDNDTime(minutes);
  c->onTurnOffDND();
  c->onOffice();
  c->onRemote();
  c->onTurnOff();
  Calls expected;
  for (long minutes : {20, 60, 120, 240, 480, 1440}) {
    expected.push_back("snooze " + std::to_string(minutes));
    // Posted although the host refused the length.
    expected.push_back("SettingDndStatusNotification {\"DndSwitch\":true,\"Duration\":" + std::to_string(minutes) +
                       "}");
  }
  for (const char* call : {"snooze off", "work 1", "work 2", "work 0"}) expected.push_back(call);
  EXPECT_EQ(host_.calls, expected);
  // Ten actions give nine events: six snooze lengths under 707 and three work locations under 708.
  // Turning snooze off adds none, although the host does get its call.
  Events events6(6, {707, 320, 19}), work(3, {708, 321, 19});
  events6.insert(events6.end(), work.begin(), work.end());
  EXPECT_EQ(events(), events6);
}

TEST_F(ProfileMenuTest, TurningSnoozeOffAndTheCustomRowPostNothingAndTheCustomRowOpensAutoDnd) {
  // The test keeps its own pointer, so the recorded entries can still be read after the router has
  // dropped the window.
  auto window = std::make_shared<ShowingWindow>();
  VLRouterCenter::shared().registerSingletonForProtocol<IVLSettingWindow>(window);
  auto c = controller();
  c->onTurnOffDND();
  c->onSettingAutoDNDTime();
  EXPECT_EQ(host_.calls, (Calls{"snooze off"}));  // no notification
  EXPECT_EQ(window->shown, (Calls{"5 autodnd"}));
  EXPECT_TRUE(events().empty());

  // Without a Settings window the row does nothing.
  VLRouterCenter::shared().removeSingletonForProtocol<IVLSettingWindow>();
  c->onSettingAutoDNDTime();
  EXPECT_EQ(window->shown.size(), 1u);
}

TEST_F(ProfileMenuTest, ResetPresenceStopsAtTheFirstMissingStep) {
  // This is a reference to the shared facts, so the assignment in the loop changes what the
  // controller sees and sets the reset count back to 0 for each case.
  auto& messenger = wren_controls::messenger();
  struct Case {
    bool messenger, helper;
    int resets;
  };
  for (auto k : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    messenger = wren_controls::MessengerFacts{k.messenger, k.helper, 0};
    controller()->onResetPresence();
    EXPECT_EQ(messenger.presenceResets, k.resets) << k.messenger << k.helper;
  }
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(host_.calls.empty());
}

TEST_F(ProfileMenuTest, UpgradeTrackingOnlyWhenTheAccountCanUpgrade) {
  for (int canUpgrade : {0, 1}) {
    host_.calls.clear();
    app_controls::ptAppFacts().canUpgrade = canUpgrade;
    open();
    EXPECT_EQ(host_.calls, canUpgrade ? Calls{"upgrade 2 YES"} : Calls{}) << canUpgrade;
    // The menu's last item is compared by identity with the controller's upgrade view: it has to
    // be that view when the account can upgrade, and another one when it cannot.
    auto last = controller()->profileMenu()->items().back()->view();
    EXPECT_EQ(last == std::static_pointer_cast<NSView>(controller()->viewUpgrade()), canUpgrade != 0);
  }
}

TEST_F(ProfileMenuTest, RemainingSnoozeReadsAsMinutesAndHours) {
  // The translations differ from their keys, so a result such as "59 min" also shows that the text
  // went through the string table.
  starling_controls::loadStringTable(
      {{"%lldm", "%lld min"}, {"%lldh", "%lld hr"}, {"%lldh %lldm", "%lld hr %lld min"}});
  struct Case {
    long long minutes;
    std::optional<std::string> text;
  };
  // Zero and negative minutes give no text. Whole hours drop the minutes part, and hours are not
  // folded into days: 1501 is 25 * 60 + 1 and reads "25 hr 1 min".
  for (const auto& c : {Case{0, std::nullopt}, Case{-5, std::nullopt}, Case{59, "59 min"}, Case{60, "1 hr"},
                        Case{61, "1 hr 1 min"}, Case{1440, "24 hr"}, Case{1501, "25 hr 1 min"}}) {
    host_.remainingMinutes = c.minutes;
    EXPECT_EQ(controller()->DNDRemainingDuration(), c.text) << c.minutes;
  }
}

TEST_F(ProfileMenuTest, CurrentStatusMessageIsTheMessengersRecordOfTheUser) {
  app_controls::ptAppFacts().myStatus = "Travelling";
  EXPECT_EQ(controller()->getMyStatusInfo(), "Travelling");
  // One source is taken away at a time and put back at the end of the round, so each empty answer
  // is due to that source alone.
  for (auto missing : {app_controls::PTAppSource::MessengerMyself, app_controls::PTAppSource::Messenger,
                       app_controls::PTAppSource::AppApi}) {
    app_controls::setPTAppSourcePresent(missing, false);
    EXPECT_EQ(controller()->getMyStatusInfo(), std::nullopt) << static_cast<int>(missing);
    app_controls::setPTAppSourcePresent(missing, true);
  }
}

TEST_F(ProfileMenuTest, EditingDoneSendsOnlyAChangedMessageAndAlwaysReports) {
  app_controls::ptAppFacts().myStatus = "In a meeting";
  auto c = controller();
  auto field = c->statusMessageField();
  // The initial text differs from the host's "In a meeting", which lets the cases below check the
  // typed text against both of them.
  c->setInitialStatusMessageString("Lunch");
  struct Case {
    std::string typed;
    bool accepted;
    Calls calls;
    std::string toolTip;
  };
  // Typed text is compared after trimming, so "  Lunch \n" equals the initial text and sends
  // nothing. A refused message leaves the tooltip empty; an accepted one is sent trimmed, while
  // the tooltip keeps the spaces as typed.
  for (const auto& k : {Case{"  Lunch \n", true, {}, ""}, Case{"In a meeting ", true, {}, ""},
                        Case{"Back at 3", false, {"signature Back at 3"}, ""},
                        Case{" Back at 4 ", true, {"signature Back at 4"}, " Back at 4 "}}) {
    host_.calls.clear();
    host_.signatureAccepted = k.accepted;
    field->setToolTip("");
    field->setStringValue(k.typed);
    field->performClick();
    EXPECT_EQ(host_.calls, k.calls) << k.typed;
    EXPECT_EQ(field->toolTip(), k.toolTip) << k.typed;
  }
  EXPECT_EQ(events(), (Events(4, {726, 332, 19})));

  // Another control's action is not the status field's.
  VLStatusMessageField other(NSRect{});
  c->onStatusMessageEditingDone(other);
  EXPECT_EQ(events().size(), 4u);
}

// Nothing typed, nothing goes back, however the field shows the host's text
// on one line: on Return, or after a click into the field when the menu
// closes. The event is still reported; what the user typed goes on to the
// checks above.
TEST_F(ProfileMenuTest, AnUntouchedStatusFieldSendsNothingBack) {
  struct Case {
    const char* host;
    const char* typed;  // nullptr: nothing
    bool byClosing;
    Calls calls;
  };
  // The host's texts hold a line break or outer spaces, which a one-line, trimmed field would
  // change. Sending that changed form back without any typing would overwrite the user's message.
  const Case cases[] = {
      {"Line one\nLine two", nullptr, false, {}},
      {"Line one\nLine two", nullptr, true, {}},
      {" Lunch ", nullptr, false, {}},
      {" Lunch ", nullptr, true, {}},
      {" Lunch ", " Lunch at one ", true, {"signature Lunch at one"}},
  };
  auto c = controller();
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.host) + (k.byClosing ? ", closed" : ", Return"));
    app_controls::ptAppFacts().myStatus = k.host;
    host_.calls.clear();
    // Events are dropped for each case, so the last one checked below was reported by this case
    // and not by an earlier one.
    VLClientV2EventTracker::resetForTesting();
    open();
    auto field = c->statusMessageField();
    if (k.byClosing) {
      auto window = c->profileMenu()->rootWindow();
      // The point (5, 5) lies in the field's own coordinates and is converted to the window's. The
      // click has to start an editor, otherwise closing the menu would have no edit to end.
      window->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, field->convertPointToView({5, 5}, nullptr)));
      ASSERT_TRUE(field->currentEditor());
    }
    if (k.typed) field->typeTextForTesting(k.typed);
    if (k.byClosing)
      c->close();
    else
      field->performClick();
    EXPECT_EQ(host_.calls, k.calls);
    ASSERT_FALSE(events().empty());
    EXPECT_EQ(events().back(), (std::vector<int>{726, 332, 19}));
  }
}
