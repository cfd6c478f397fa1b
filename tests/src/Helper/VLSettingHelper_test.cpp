/*
 * Checks two static facades, VLSettingHelper and VLSTChatHelper, which share the event tracker and
 * the scripted host. The tests set process kind, login, messenger mode or settings items, then
 * check the answers or the events the tracker received. Service handles are tested by removing one
 * source after another, so each test body has to be read from top to bottom: what was removed
 * stays removed until it is put back.
 */
#include <gtest/gtest.h>

#include "App/VLCEventTrackerProtocol.h"
#include "Base/VLSettingHelper.h"
#include "Egret/Controls.h"
#include "FacadeTestSupport.h"
#include "Helper/VLSTChatHelper.h"
#include "Plover/AppContext.h"
#include "Starling/VLRouterCenter.h"

using app_controls::PTAppSource;

namespace {
class VLSettingHelperTest : public FacadeTest {};
}  // namespace

TEST_F(VLSettingHelperTest, LoginAndMeetingFollowTheKindOfProcess) {
  struct Case {
    // The first four fields are inputs. ptLoginInMeetingProcess and loginMgr are two separate
    // sources for the login state, and standalone decides which of them is believed.
    bool standalone, ptLoginInMeetingProcess, loginMgr, inMeeting;
    bool isLogin, isInMeeting;
  };
  // The two login sources disagree in every row, so reading the wrong one fails. In the
  // stand-alone rows inMeeting is false, yet the expected answer is true, because such a process
  // counts as being in a meeting whatever the host says.
  const Case cases[] = {
      {false, true, false, false, false, false},  // main app: its own login manager answers
      {false, false, true, true, true, true},
      {true, true, false, false, true,
       true},  // stand-alone meeting: the meeting's view of the login, always in meeting
      {true, false, true, false, false, true},
  };
  for (const auto& c : cases) {
    facts().runAsStandaloneMeeting = c.standalone;
    egret_controls::setPTLogin(c.ptLoginInMeetingProcess);
    facts().loggedIn = c.loginMgr;
    facts().inMeeting = c.inMeeting;
    EXPECT_EQ(VLSettingHelper::isLogin(), c.isLogin) << c.standalone << c.loginMgr;
    EXPECT_EQ(VLSettingHelper::isInMeeting(), c.isInMeeting) << c.standalone << c.inMeeting;
  }
}

TEST_F(VLSettingHelperTest, ConfProcessIsWhereTheMeetingWindowLives) {
  EXPECT_FALSE(VLSettingHelper::isConfProcess());
  egret_controls::setConfUIPresent(true);
  EXPECT_TRUE(VLSettingHelper::isConfProcess());
  egret_controls::setConfUIPresent(false);
  EXPECT_FALSE(VLSettingHelper::isConfProcess());
}

TEST_F(VLSettingHelperTest, SettingsItemsLiveInTheChatSection) {
  auto& context = AppContextStore::shared();
  VLSettingHelper::setSettingsItemBoolValueForKey("showPreview", true);
  bool stored = false;
  // Reading the store directly pins the section name, which a round trip through the helper alone
  // would not reveal.
  ASSERT_TRUE(context.GetBoolItem("VeltSDKChat", "showPreview", stored));
  EXPECT_TRUE(stored);
  EXPECT_TRUE(VLSettingHelper::existsSettingsItemValueForKey("showPreview"));
  EXPECT_TRUE(VLSettingHelper::getSettingsItemValueForKey("showPreview"));
  VLSettingHelper::setSettingsItemBoolValueForKey("showPreview", false);
  // A stored false and a failed read both come back as false; existsSettingsItemValueForKey tells
  // whether a value is there.
  EXPECT_FALSE(VLSettingHelper::getSettingsItemValueForKey("showPreview"));

  context.setInt32Item("VeltSDKChat", "fontSize", 3);
  // This item sits in another section, so the helper must neither read it nor report that it
  // exists.
  context.setInt32Item("OtherSection", "lines", 9);
  EXPECT_EQ(VLSettingHelper::getSettingsItemIntValueForKey("fontSize"), 3);
  EXPECT_EQ(VLSettingHelper::getSettingsItemIntValueForKey("lines"), -1);
  EXPECT_FALSE(VLSettingHelper::existsSettingsItemValueForKey("lines"));
  // A read of the wrong type fails: -1, and a bool read of an int is NO.
  EXPECT_EQ(VLSettingHelper::getSettingsItemIntValueForKey("showPreview"), -1);
  EXPECT_FALSE(VLSettingHelper::getSettingsItemValueForKey("fontSize"));
}

TEST_F(VLSettingHelperTest, InteractionSubcategoryFollowsTheNameForBothFacades) {
  // Setting names mapped to subcategories, mostly sampled at both edges of each run: 66 to 69 give
  // 11, 70 to 72 give 12, 73 to 75 give 14, 76 to 79 give 15 and 80 to 84 give 16. The names 86
  // and 14 stand apart with 16 and 13, while their neighbours 85, 87, 13 and 15 fall back to 0.
  const std::pair<std::int32_t, std::int32_t> table[] = {{65, 0},  {66, 11}, {69, 11}, {70, 12}, {72, 12}, {73, 14},
                                                         {75, 14}, {76, 15}, {79, 15}, {80, 16}, {84, 16}, {85, 0},
                                                         {86, 16}, {87, 0},  {14, 13}, {13, 0},  {15, 0},  {0, 0}};
  for (auto [name, subcategory] : table) {
    // Each name is reported once through either facade, in this order, so row i owns events 2*i
    // and 2*i+1. For row 3, name 70, these are events 6 and 7.
    VLSettingHelper::trackSettingInteractionWithName(name, 3, "a", "b", {{"from", "settings"}});
    VLSTChatHelper::trackSettingInteractionWithName(name, 4, 1, 2, nullptr);
  }
  auto events = app_controls::tracker()->events();
  // This must stop the test on a mismatch, since the loop below indexes the events by position.
  ASSERT_EQ(events.size(), 2 * std::size(table));
  for (std::size_t i = 0; i < std::size(table); ++i) {
    for (std::size_t k = 0; k < 2; ++k) {
      const auto& e = events[2 * i + k];
      EXPECT_EQ(e["category"], 6);
      EXPECT_EQ(e["settingName"], table[i].first);
      EXPECT_EQ(e["subcategory"], table[i].second) << "name " << table[i].first;
    }
    EXPECT_EQ(events[2 * i]["settingType"], 3);
    EXPECT_EQ(events[2 * i]["context"]["from"], "settings");
    // The chat facade is given integers as old and new value, and they must arrive as numbers and
    // not as text. Its null context stays a JSON null.
    EXPECT_EQ(events[2 * i + 1]["oldValue"], 1);
    EXPECT_TRUE(events[2 * i + 1]["context"].is_null());
  }
}

TEST_F(VLSettingHelperTest, CheckboxInteractionReportsTheStateChange) {
  // This overload takes the new checkbox state and derives the old one as its opposite, so true is
  // reported as a change from "uncheck" to "check". The setting type 2 is filled in by the helper.
  VLSettingHelper::trackSettingInteractionWithName(70, true);
  VLSettingHelper::trackSettingInteractionWithName(70, false);
  auto events = app_controls::tracker()->events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["settingType"], 2);
  EXPECT_EQ(events[0]["oldValue"], "uncheck");
  EXPECT_EQ(events[0]["newValue"], "check");
  EXPECT_EQ(events[1]["oldValue"], "check");
  EXPECT_EQ(events[1]["newValue"], "uncheck");
  EXPECT_TRUE(events[1]["context"].is_null());
}

TEST_F(VLSettingHelperTest, WithoutATrackerNothingIsReported) {
  // Registering null takes the tracker class out of the router. The tracker object can still be
  // inspected afterwards, which is how the test sees that neither facade reached it.
  VLRouterCenter::shared().registerClassForProtocol<VLCEventTrackerProtocol>(nullptr);
  VLSettingHelper::trackSettingInteractionWithName(70, true);
  VLSTChatHelper::trackSettingInteractionWithName(14, 5, "Dark", "Light", nullptr);
  EXPECT_TRUE(app_controls::tracker()->events().empty());
}

// Chat needs instant messaging; then the messenger's mode M and chat option V
// decide: M = 2 wants V != 1, any other M wants V = 2.
TEST_F(VLSettingHelperTest, ChatEnabledByInstantMessagingAndTheMessengersModeAndOption) {
  struct Case {
    int im;
    bool modePresent;
    std::int32_t mode, option;
    bool enabled;
  };
  // Mode 1 with option 2 is enabled and with option 0 is not; mode 2 with option 0 is enabled and
  // with option 1 is not. The last two rows repeat the enabled pair 1 and 2 but take away instant
  // messaging, then the mode itself. A missing mode therefore disables chat instead of being read
  // as some default.
  const Case cases[] = {{1, true, 1, 2, true},  {1, true, 1, 0, false}, {1, true, 2, 0, true},
                        {1, true, 2, 1, false}, {0, true, 1, 2, false}, {1, false, 1, 2, false}};
  for (const auto& c : cases) {
    facts().imEnabled = c.im;
    facts().messengerModePresent = c.modePresent;
    facts().messengerMode = c.mode;
    facts().chatOptionValue = c.option;
    EXPECT_EQ(VLSTChatHelper::chatEnabled(), c.enabled) << c.im << c.modePresent << c.mode << c.option;
  }
  // Drops what the last case left behind, in particular the absent messenger mode.
  facts() = {};
  facts().imEnabled = 1;
  facts().chatOptionValue = 2;
  EXPECT_TRUE(VLSTChatHelper::IMEnabled());
  setPresent(PTAppSource::AccountProfile, false);
  EXPECT_FALSE(VLSTChatHelper::IMEnabled());
  // The profile is put back first, so that instant messaging is available again and the next check
  // is about the messenger being gone.
  setPresent(PTAppSource::AccountProfile, true);
  setPresent(PTAppSource::Messenger, false);
  EXPECT_FALSE(VLSTChatHelper::chatEnabled());
}

TEST_F(VLSettingHelperTest, ServiceHandlesComeFromTheirServiceNumbers) {
  EXPECT_FALSE(VLSettingHelper::accountService().IsEmpty());
  EXPECT_FALSE(isServiceInterfaceMissing(VLSettingHelper::accountService()));
  // Two levels of absence are told apart. Without the profile the handle is still filled but the
  // interface behind it is missing; without the account service the handle itself is empty, and an
  // empty handle also counts as missing its interface.
  setPresent(PTAppSource::AccountProfile, false);
  EXPECT_FALSE(VLSettingHelper::accountService().IsEmpty());
  EXPECT_TRUE(isServiceInterfaceMissing(VLSettingHelper::accountService()));
  setPresent(PTAppSource::AccountService, false);
  EXPECT_TRUE(VLSettingHelper::accountService().IsEmpty());
  EXPECT_TRUE(isServiceInterfaceMissing(VLSettingHelper::accountService()));

  // The conference service is reached through the message-queue registry,
  // not the router's helper.
  EXPECT_FALSE(VLSettingHelper::confService().IsEmpty());
  // Removing the helper empties the web service handle but not the conference one; the latter
  // becomes empty only once the registry is removed too.
  setPresent(PTAppSource::PTHelper, false);
  EXPECT_FALSE(VLSettingHelper::confService().IsEmpty());
  EXPECT_TRUE(VLSettingHelper::appWebService().IsEmpty());
  setPresent(PTAppSource::RegistryApi, false);
  EXPECT_TRUE(VLSettingHelper::confService().IsEmpty());
}
