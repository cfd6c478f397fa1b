#include <gtest/gtest.h>

#include "ProfileMenuTestSupport.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Starling/Controls.h"

namespace {
using Calls = std::vector<std::string>;
using Events = std::vector<std::vector<int>>;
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
  EXPECT_EQ(host_.calls, (Calls{"lock NO", presence(3), presence(1), "lock NO", presence(5), presence(6)}));
  EXPECT_EQ(events(), (Events(4, {707, 320, 19})));

  host_.calls.clear();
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
  Events events6(6, {707, 320, 19}), work(3, {708, 321, 19});
  events6.insert(events6.end(), work.begin(), work.end());
  EXPECT_EQ(events(), events6);
}

TEST_F(ProfileMenuTest, RemainingSnoozeReadsAsMinutesAndHours) {
  starling_controls::loadStringTable({{"%lldm", "%lld min"}, {"%lldh", "%lld hr"}, {"%lldh %lldm", "%lld hr %lld min"}});
  struct Case {
    long long minutes;
    std::optional<std::string> text;
  };
  for (const auto& c : {Case{0, std::nullopt}, Case{-5, std::nullopt}, Case{59, "59 min"}, Case{60, "1 hr"},
                        Case{61, "1 hr 1 min"}, Case{1440, "24 hr"}, Case{1501, "25 hr 1 min"}}) {
    host_.remainingMinutes = c.minutes;
    EXPECT_EQ(controller()->DNDRemainingDuration(), c.text) << c.minutes;
  }
}

TEST_F(ProfileMenuTest, EditingDoneSendsOnlyAChangedMessageAndAlwaysReports) {
  app_controls::ptAppFacts().myStatus = "In a meeting";
  auto c = controller();
  auto field = c->statusMessageField();
  c->setInitialStatusMessageString("Lunch");
  struct Case {
    std::string typed;
    bool accepted;
    Calls calls;
    std::string toolTip;
  };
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
