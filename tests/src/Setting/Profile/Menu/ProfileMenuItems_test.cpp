/*
 * Checks the profile menu against a simulated host: which rows appear, what text, image, width and
 * colour they carry, and what a click causes. A test changes host facts, usually through
 * references into the controls, and then calls open(), because a change is checked only on the
 * menu built by the next opening. Rows are compared by name, and the effects of a click are read
 * from recorded host calls, usage events, the log or the user defaults. The controller is shared
 * and outlives a single opening, so table-driven tests put back whatever would leak into their
 * next case. Opening is not free of side effects: it can write the expiry date of the chat link
 * badge.
 */
#include <gtest/gtest.h>

#include "App/AccountHostControls.h"
#include "App/NotificationHostControls.h"
#include "App/SimulatedHost.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "AppKit/NSAttributedString.h"
#include "Foundation/NSCalendar.h"
#include "Foundation/NSUserDefaults.h"
#include "Helper/VLCreditsPopOutWndHelper.h"
#include "Plover/Controls.h"
#include "ProfileMenuHostTest.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"
#include "Wren/VLOPConfigHelper.h"

namespace {
using Ids = std::vector<std::string>;
// User defaults key that holds the expiry date of the chat link badge. The tests read and write it
// directly, so it has to match the key the menu uses.
constexpr const char* kBadgeKey = "kVLDirectLinkNewBadgeDefaultsKey";
constexpr double kDay = 86400;

// Replaces the whole credit record, so nothing of an earlier call remains. State 1 makes the
// credits row appear and state 0 removes it, whatever the amounts are.
void setCredits(std::int32_t state, double used, double total, const std::string& url = "https://credits.example/ai") {
  AICreditInfo_s info;
  info.state = state;
  info.used = used;
  info.total = total;
  info.detailUrl = url;
  plover_controls::setAICreditInfo(info);
}

// The result is optional so that a test can first ask whether a date is stored at all and then
// compare it.
std::optional<NSDate> storedBadgeDate() {
  return NSDate::fromPropertyListValue(NSUserDefaults::standardUserDefaults().objectForKey(kBadgeKey));
}
}  // namespace

// Each case changes one aspect of the host, or everything at once, and lists the complete
// top-level menu in order. An extra, missing or moved row therefore fails the case.
TEST_F(ProfileMenuHostTest, RowTableFollowsTheHostsStateAtEachOpening) {
  // Without IM or the buddy manager only the header of this group stays. Without the app interface
  // it is the other way round: the header goes and the rest stays, hence the begin() + 1 in that
  // case.
  const Ids kIM = {"header", "Available", "status", "LN_WorkLocation_487886", "LN_Setting_Tab_Profile_123364"};
  // The leading separator belongs to this block. The last case skips it with begin() + 1, because
  // its own list already ends in a separator and the menu shows one there, not two.
  const Ids kMiddle = {"-",
                       "LN_CheckForUpdates_NewIM",
                       "LN_Uppercase_Discover_whats_New_582577",
                       "LN_Profile_Menu_970439",
                       "LN_Help_NewIM",
                       "-",
                       "Settings"};
  const Ids kAccounts = {"Switch Account", "Sign Out"};
  auto join = [](std::initializer_list<Ids> parts) {
    Ids out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // The set function runs just before the opening, and name is printed when the comparison fails.
  struct Case {
    const char* name;
    std::function<void()> set;
    Ids rows;
  };
  const Case cases[] = {
      {"IM on", [] {}, join({kIM, kMiddle, kAccounts})},
      {"IM off", [] { osprey_controls::userAvatarFacts().imEnable = false; }, join({{"header"}, kMiddle, kAccounts})},
      {"no buddy manager", [] { app_controls::setBuddyServicePresent(false); }, join({{"header"}, kMiddle, kAccounts})},
      {"no app interface", [] { app_controls::setPTAppSourcePresent(app_controls::PTAppSource::AppApi, false); },
       join({Ids(kIM.begin() + 1, kIM.end()), kMiddle, kAccounts})},
      {"no host rows",
       [] { app_controls::switchAccountFacts().switchRow = app_controls::switchAccountFacts().signOutRow = false; },
       join({kIM, kMiddle})},
      {"sign-out row only", [] { app_controls::switchAccountFacts().switchRow = false; },
       join({kIM, kMiddle, {"Sign Out"}})},
      {"upgrade possible", [] { app_controls::ptAppFacts().canUpgrade = 1; },
       join({kIM, kMiddle, kAccounts, {"upgrade"}})},
      {"no main router", [] { osprey_controls::installMainRouter(false); },
       join({{"header"},
             {"-", "LN_CheckForUpdates_NewIM", "LN_Uppercase_Discover_whats_New_582577", "LN_Help_NewIM", "-",
              "Settings"},
             kAccounts})},
      {"everything offered",
       [this] {
         // Turns on the optional rows together to fix their order and separators. The forwarding
         // title is expected twice, since two forwarding facts are set and each entry is followed
         // by its own separator.
         app_controls::updateFacts().dogfoodChannel = true;
         setCredits(1, 10, 100);
         callAPI_->setReceiveCallFactsForTesting(true, "On", {});
         app_controls::callingModuleFacts().callForwardingFeature = true;
         app_controls::callingModuleFacts().mitelCallForward = true;
       },
       join(
           {{"header", "Available", "status", "Dogfood", "-", "LN_WorkLocation_487886", "LN_Setting_Tab_Profile_123364",
             "LN_AI_Credits_1269532", "-", "LN_Profile_Menu_Receive_Shared_Calls_Title_507601", "-",
             "LN_Sip_Forward_Calls_356261", "-", "LN_Sip_Forward_Calls_356261", "-"},
            Ids(kMiddle.begin() + 1, kMiddle.end()),
            kAccounts})},
  };
  for (const auto& c : cases) {
    c.set();
    open();
    EXPECT_EQ(rows(), c.rows) << c.name;
    controller()->close();
    // Back to the first state for the next case.
    osprey_controls::reset();
    // The resets come before the values set here, so the next case starts from what the fixture's
    // constructor prepared. A case that touches a further fact needs that fact restored here too.
    osprey_controls::installMainRouter(true);
    app_controls::resetSimulatedHost();
    app_controls::installSimulatedHost();
    app_controls::setSwitchAccountHidesSignOut(false);
    app_controls::switchAccountFacts() = {};
    app_controls::ptAppFacts().chatUILoaded = true;
    plover_controls::setAICreditInfo({});
    // The call queue object is kept across cases, so its facts are cleared by hand rather than by
    // installing a new one.
    callAPI_->setReceiveCallFactsForTesting(false, "", {});
  }
}

// Out of office is enabled for all three cases, so its absence in the third comes from
// disableInternal alone. That flag also removes the busy row, although busy is true there.
TEST_F(ProfileMenuHostTest, PresenceSubMenuFollowsThePresenceConfiguration) {
  app_controls::chatUI()->outOfOfficeEnabled = true;
  struct Case {
    bool busy, disableInternal;
    Ids rows;
  };
  for (const auto& c :
       {Case{true,
             false,
             {"Available", "LN_Meetinglist_Busy_317027", "LN_Do_Not_Disturb_19901", "Away", "LN_Out_of_Office_351920",
              "-", "LN_Presence_Reset_905804"}},
        Case{false,
             false,
             {"Available", "LN_Do_Not_Disturb_19901", "Away", "LN_Out_of_Office_351920", "-",
              "LN_Presence_Reset_905804"}},
        Case{true, true, {"Available", "LN_Do_Not_Disturb_19901", "Away", "-", "LN_Presence_Reset_905804"}}}) {
    VLOPConfigHelper::defaultOPConfig().setForTesting(c.busy, c.disableInternal);
    open();
    EXPECT_EQ(subRows("Available"), c.rows) << c.busy << c.disableInternal;
  }
  // Reads the menu left open by the last case. Index 0 is valid for any of the cases, as
  // "Available" leads each list.
  auto presence = row("Available")->subItems();
  EXPECT_EQ(presence[0]->image(), "NewUI_Chats_Presence_Active");
  EXPECT_EQ(presence[0]->alternateImage(), "NewUI_Chats_Presence_Active_selected");
  EXPECT_EQ(presence[0]->target(), controller());
  // Do not disturb opens its snooze lengths and has neither target nor action.
  auto dnd = dndRow("Available");
  EXPECT_EQ(dnd->target(), nullptr);
  EXPECT_FALSE(dnd->hasAction());
  EXPECT_EQ(dnd->alternateImage(), "NewUI_Chats_Presence_DND_selected");
}

TEST_F(ProfileMenuHostTest, SnoozeSubMenuOffersTurnOffOnlyInARange) {
  auto& helper = app_controls::notificationHelperState();
  const Ids kLengths = {"LN_Snooze_Menu_20_Minutes_19901",
                        "LN_Snooze_Menu_1_Hour_19901",
                        "LN_Snooze_Menu_2_Hours_19901",
                        "LN_Snooze_Menu_4_Hours_19901",
                        "LN_Snooze_Menu_8_Hours_19901",
                        "LN_24_Hours_33477",
                        "-",
                        "LN_IM_Chats_Reminder_Menu_Expires_Custom_285618"};
  // Turning off adds two rows in front, the command and a separator, and leaves the lengths as
  // they are.
  Ids turnOff = {"LN_Turn_Off_19901", "-"};
  turnOff.insert(turnOff.end(), kLengths.begin(), kLengths.end());
  struct Case {
    bool dnd, snooze;
  };
  // Either range alone is enough to offer the turn-off row, and with neither the menu begins with
  // the lengths.
  for (auto c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    helper.inDNDRange = c.dnd;
    helper.inSnoozeRange = c.snooze;
    open();
    auto dnd = dndRow("Available");
    EXPECT_EQ(ids(dnd->subItems()), c.dnd || c.snooze ? turnOff : kLengths) << c.dnd << c.snooze;
    for (const auto& item : dnd->subItems()) EXPECT_EQ(item->target(), controller());
  }
  // The last case left the snooze range on, so rows 0 and 1 are the turn-off command and its
  // separator, and the six fixed lengths sit at 2 to 7.
  auto snooze = dndRow("Available")->subItems();
  std::vector<long> tags;
  for (std::size_t i = 2; i < 8; ++i) tags.push_back(snooze[i]->tag());
  // A row's tag is its length in minutes: one hour is 60 and 24 hours is 1440. The click below
  // passes on the tag of the two-hour row, 120.
  EXPECT_EQ(tags, (std::vector<long>{20, 60, 120, 240, 480, 1440}));
  // Only the first length is checked to carry the minimum width of 100; the one after it has none.
  EXPECT_EQ(snooze[2]->minWidth(), 100);
  EXPECT_EQ(snooze[3]->minWidth(), 0);
  EXPECT_TRUE(
      menu()->chooseItemAtPathForTesting({"Available", "LN_Do_Not_Disturb_19901", "LN_Snooze_Menu_2_Hours_19901"}));
  EXPECT_EQ(app_controls::notificationHelperCalls().back(), "settingDoNotDisturbTime 120");
}

TEST_F(ProfileMenuHostTest, DoNotDisturbScheduleOnATwelveHourClockAndTheSnoozeLeft) {
  auto& helper = app_controls::notificationHelperState();
  // With type 1 the subtitle comes from the schedule, and only while the schedule is enabled.
  helper.dndTimeType = 1;
  helper.scheduleEnabled = true;
  struct Case {
    long sh, sm, eh, em;
    const char* subtitle;
  };
  // Hours are given from 0 to 23. Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM;
  // minutes keep two digits, so 0:05 reads "12:05 AM". The third case ends at an earlier hour than
  // it starts and is still printed as given.
  for (auto c : {Case{0, 5, 13, 30, "12:05 AM - 1:30 PM"}, Case{12, 0, 23, 59, "12:00 PM - 11:59 PM"},
                 Case{11, 59, 1, 0, "11:59 AM - 1:00 AM"}}) {
    helper.startHour = c.sh, helper.startMinute = c.sm, helper.endHour = c.eh, helper.endMinute = c.em;
    open();
    EXPECT_EQ(dndRow("Available")->subtitleText(), c.subtitle);
    // The presence row says it only while the presence is do not disturb.
    EXPECT_EQ(row("Available")->subtitleText(), "");
    // The presence row is titled with the current presence, so the name used to look it up changes
    // along with the description.
    controller()->setPresenceDes("LN_Do_Not_Disturb_19901");
    open();
    EXPECT_EQ(row("LN_Do_Not_Disturb_19901")->subtitleText(), c.subtitle);
    // Needed for the next pass, which looks the row up as "Available" again.
    controller()->setPresenceDes("Available");
  }
  // The hours of the last case are still set, so the empty subtitle is due to the switch alone.
  helper.scheduleEnabled = false;
  open();
  EXPECT_EQ(dndRow("Available")->subtitleText(), "");

  // Type 2: the snooze left, only inside the snooze range.
  helper.dndTimeType = 2;
  // 65 minutes splits into one hour and five minutes, "1h 5m". The first opening shows no tail
  // although the minutes are set, because the snooze range is still off.
  helper.snoozeRemainingMinutes = 65;
  controller()->setPresenceDes("LN_Do_Not_Disturb_19901");
  open();
  EXPECT_EQ(row("LN_Do_Not_Disturb_19901")->tailTitleText(), "");
  helper.inSnoozeRange = true;
  open();
  EXPECT_EQ(dndRow("LN_Do_Not_Disturb_19901")->tailTitleText(), "1h 5m");
  EXPECT_EQ(row("LN_Do_Not_Disturb_19901")->tailTitleText(), "1h 5m");
}

TEST_F(ProfileMenuHostTest, WorkLocationTailAndRows) {
  struct Case {
    std::int64_t location;
    const char* tail;
  };
  // Location 0 reads "Off", while an unknown value such as 7 gives an empty tail instead of
  // falling back to "Off".
  for (auto c : {Case{0, "Off"}, Case{1, "LN_IM_Office_367444"}, Case{2, "LN_IM_Remote_367444"}, Case{7, ""}}) {
    app_controls::buddyFacts().workLocation = c.location;
    open();
    EXPECT_EQ(row("LN_WorkLocation_487886")->tailTitleText(), c.tail) << c.location;
  }
  EXPECT_EQ(subRows("LN_WorkLocation_487886"),
            (Ids{"LN_IM_Office_367444", "LN_IM_Remote_367444", "LN_Turn_Off_19901"}));
  // Without a contact of my own the tail reads "Off".
  app_controls::buddyFacts().myJid.reset();
  // The location is still 7 from the last case, which gave an empty tail while the contact
  // existed. "Off" here therefore comes from the missing contact.
  open();
  EXPECT_EQ(row("LN_WorkLocation_487886")->tailTitleText(), "Off");
  EXPECT_TRUE(choose("LN_WorkLocation_487886/LN_IM_Remote_367444"));
  // The remote row sends 2, the same value that shows the remote tail above, and it does so even
  // without a contact.
  EXPECT_EQ(app_controls::workLocationCalls(), (std::vector<std::int64_t>{2}));
}

TEST_F(ProfileMenuHostTest, ProfileSubMenuPlansAndTheChatLink) {
  auto& avatar = osprey_controls::userAvatarFacts();
  struct Case {
    bool plans, chat, chatDisabled, loaded;
    Ids rows;
  };
  // The chat link needs chat enabled, not disabled for the account, and the chat interface loaded;
  // failing one of these removes it together with its separator. The plans row depends on its own
  // flag only.
  for (const auto& c :
       {Case{false, true, false, true, {"My Profile", "-", "LN_Copy_My_Chat_Link_770244"}},
        Case{true, true, false, true, {"My Profile", "LN_PlansAndBilling_487886", "-", "LN_Copy_My_Chat_Link_770244"}},
        Case{true, false, false, true, {"My Profile", "LN_PlansAndBilling_487886"}},
        Case{false, true, true, true, {"My Profile"}}, Case{false, true, false, false, {"My Profile"}}}) {
    avatar.showPlansBilling = c.plans;
    avatar.imChatEnabled = c.chat;
    avatar.accountChatDisable = c.chatDisabled;
    app_controls::ptAppFacts().chatUILoaded = c.loaded;
    open();
    EXPECT_EQ(subRows("LN_Setting_Tab_Profile_123364"), c.rows);
  }
  auto profile = row("LN_Setting_Tab_Profile_123364");
  EXPECT_EQ(profile->target(), controller());
  // The row has a target but no action of its own, as it only opens its sub-menu.
  EXPECT_FALSE(profile->hasAction());
  auto myProfile = profile->subItems()[0];
  EXPECT_TRUE(myProfile->needTailImage());
  ASSERT_TRUE(myProfile->tailImage());
  EXPECT_TRUE(myProfile->tailImage()->isTemplate());
  EXPECT_EQ(myProfile->tailImage()->name(), "Update_Open_Link");
}

TEST_F(ProfileMenuHostTest, HelpSubMenuFollowsTheUserInterfaceService) {
  auto& f = app_controls::ptAppFacts();
  struct Case {
    const char* name;
    std::function<void()> set;
    Ids rows;
  };
  // The rows with default facts. The other cases repeat the full list, so each can be read without
  // working out a difference.
  const Ids kBase = {"About Velt Orchard",      "LN_VeltSupport_703731",      "LN_VeltCommunity_828197", "-",
                     "LN_ReportProblem_150701", "Run Velt Client Healthcheck"};
  for (const auto& c : std::vector<Case>{
           {"defaults", [] {}, kBase},
           {"co-brand",
            [&] { f.coBrandEnabled = true; },
            {"LN_About_Orchard_927573", "LN_VeltSupport_703731", "LN_VeltCommunity_828197", "-",
             "LN_ReportProblem_150701", "Run Velt Client Healthcheck"}},
           {"crewlink, Gov, survey",
            [&] {
              // Three facts are set together: the help center row takes the place of the community
              // row, and the survey adds the feedback row before the problem report.
              osprey_controls::setTabVisible("Crewlink", true);
              f.govUser = 1;
              f.surveyFeedback = true;
            },
            {"About Velt Orchard", "LN_VeltSupport_703731", "LN_CrewlinkHelpCenter_584116", "-",
             "LN_GiveFeedback492322", "LN_ReportProblem_150701", "Run Velt Client Healthcheck"}},
           {"feedback off, report policy",
            [&] {
              // The survey is on here as well, to show that feedbackOff wins over it. The report
              // policy removes the problem report separately.
              f.surveyFeedback = true;
              f.feedbackOff = true;
              f.disableReportProblem = true;
            },
            {"About Velt Orchard", "LN_VeltSupport_703731", "LN_VeltCommunity_828197", "-",
             "Run Velt Client Healthcheck"}},
           {"chat not loaded",
            [&] { f.chatUILoaded = false; },
            {"About Velt Orchard", "LN_VeltSupport_703731", "LN_VeltCommunity_828197", "-",
             "Run Velt Client Healthcheck"}},
       }) {
    c.set();
    open();
    EXPECT_EQ(subRows("LN_Help_NewIM"), c.rows) << c.name;
    // Each case sets only the facts it needs, so all of them are put back here; one left over
    // would change the rows of the next case.
    f.coBrandEnabled = f.surveyFeedback = f.feedbackOff = f.disableReportProblem = false;
    f.govUser = 0;
    f.chatUILoaded = true;
    osprey_controls::setTabVisible("Crewlink", false);
  }
  for (const auto& item : row("LN_Help_NewIM")->subItems())
    if (!item->isSeparator()) {
      EXPECT_EQ(item->target(), controller()) << item->title();
    }
}

TEST_F(ProfileMenuHostTest, AICreditsTailAndColour) {
  const NSColor tertiary = StarlingColor::vlTertiaryTextColor(), orange = VLHexColor(0xED7E0F, 0xF2A65A),
                red = VLHexColor(0xE8173D, 0xFF6682);
  struct Case {
    double used, total;
    const char* tail;
    NSColor colour;
  };
  // The amount used is cut to a whole number and not below 0, so 12.9 of 100 reads "12/100" and -3
  // reads "0/100". A total of 0 leaves out the second part. The colour follows the uncut share:
  // exactly 80 is still tertiary, 80.5 is orange though it also reads "80/100", and 100 or more is
  // red.
  for (const auto& c :
       {Case{12.9, 100, "12/100", tertiary}, Case{5, 0, "5", tertiary}, Case{-3, 100, "0/100", tertiary},
        Case{80, 100, "80/100", tertiary}, Case{80.5, 100, "80/100", orange}, Case{100, 100, "100/100", red},
        Case{120, 100, "120/100", red}}) {
    setCredits(1, c.used, c.total);
    open();
    auto credits = row("LN_AI_Credits_1269532");
    // Stops the test if the row is missing, since the lines below dereference it.
    ASSERT_TRUE(credits) << c.used;
    EXPECT_EQ(credits->tailTitleText(), c.tail) << c.used << "/" << c.total;
    EXPECT_EQ(credits->subtitleColor(), c.colour) << c.used << "/" << c.total;
  }
  setCredits(0, 10, 100);
  open();
  EXPECT_FALSE(row("LN_AI_Credits_1269532"));
}

TEST_F(ProfileMenuHostTest, ChatLinkBadgeLastsSevenDaysFromTheFirstBuild) {
  // Opens the menu afresh on each call, so the badge is decided again at the current time. The
  // result is null when the last row has no badge view.
  auto badge = [this] {
    open();
    auto link = row("LN_Setting_Tab_Profile_123364")->subItems().back();
    return std::dynamic_pointer_cast<PVLTextBadge>(link->tailView());
  };
  // Taken before the first opening, which stores the expiry date. The exact comparison below
  // relies on the test clock not moving in between.
  auto start = NSDate::date();
  auto first = badge();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text(), "LN_NEW_352603");
  EXPECT_EQ(first->style(), 6);
  auto stored = storedBadgeDate();
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, NSCalendar::currentCalendar().dateByAddingUnit(NSCalendarUnitDay, 7, start));
  // Hovering the row inverts its badge.
  row("LN_Setting_Tab_Profile_123364")->subItems().back()->hoverForTesting();
  EXPECT_TRUE(first->isInverted());

  // Day 6 lies within the seven days, and the two days added next reach day 8, past the end. Both
  // checks keep a day's distance from the limit.
  env_.fastForwardBySeconds(6 * kDay);
  EXPECT_TRUE(badge());
  env_.fastForwardBySeconds(2 * kDay);
  EXPECT_FALSE(badge());
  EXPECT_EQ(storedBadgeDate(), stored);  // an expired date is left alone

  // A value of another type is replaced at the build.
  NSUserDefaults::standardUserDefaults().setObject("soon", kBadgeKey);
  EXPECT_TRUE(badge());
  EXPECT_EQ(storedBadgeDate(), NSCalendar::currentCalendar().dateByAddingUnit(NSCalendarUnitDay, 7, NSDate::date()));
}

// A click moves the expiry to 24 hours from now unless it is already sooner, so it can shorten the
// badge's life but not extend it: 168 hours become 24, while 2 hours stay 2.
TEST_F(ProfileMenuHostTest, ChatLinkClickEndsTheBadgeWithinADay) {
  auto& defaults = NSUserDefaults::standardUserDefaults();
  auto now = NSDate::date();
  struct Case {
    double aheadHours;
    double expectedHours;
  };
  for (auto c : {Case{7 * 24, 24}, Case{2, 2}, Case{24, 24}}) {
    defaults.setObject(now.dateByAddingTimeInterval(c.aheadHours * 3600).propertyListValue(), kBadgeKey);
    EXPECT_TRUE(choose("LN_Setting_Tab_Profile_123364/LN_Copy_My_Chat_Link_770244"));
    EXPECT_EQ(storedBadgeDate(), now.dateByAddingTimeInterval(c.expectedHours * 3600)) << c.aheadHours;
  }
  // One link call and one usage event for each of the three clicks, whether or not the date was
  // shortened.
  EXPECT_EQ(app_controls::profileMenuHostCalls(), (std::vector<std::string>(3, "makeMyDirectChatLinkWithCallback")));
  EXPECT_EQ(actionEvents(), (std::vector<std::vector<int>>(3, {723, 329})));

  // A value that is not a date only logs (the build replaced it; write it again).
  open();
  defaults.setObject(42, kBadgeKey);
  // Clicks in the menu that is already open. The fixture's choose() would open it again, and that
  // build would replace the 42 with a date before the click could see it.
  EXPECT_TRUE(menu()->chooseItemAtPathForTesting({"LN_Setting_Tab_Profile_123364", "LN_Copy_My_Chat_Link_770244"}));
  EXPECT_EQ(defaults.objectForKey(kBadgeKey), 42);
  EXPECT_TRUE(env_.logContains(
      "Failed to acquire defaults value for direct chat new badge expiration on click. Verify the writing logic!"));
}

TEST_F(ProfileMenuHostTest, EmployeeFeedbackRowNeedsAConfiguredSuffix) {
  auto& defaults = NSUserDefaults::standardUserDefaults();
  struct Case {
    nlohmann::json suffixes;
    const char* email;
    bool shown;
  };
  // An address qualifies when it ends in one of the suffixes, so a later entry of the list counts
  // too. Case matters, and the "@" in the suffix keeps a longer domain with the same ending from
  // matching.
  for (const auto& c :
       {Case{nullptr, "ada@maker.example", false}, Case{{"@maker.example"}, "ada@maker.example", true},
        Case{{"@other.example", "@maker.example"}, "ada@maker.example", true},
        Case{{"@maker.example"}, "ADA@MAKER.EXAMPLE", false}, Case{{"@maker.example"}, "ada@evilmaker.example", false},
        Case{{""}, "ada@maker.example", false}}) {
    if (c.suffixes.is_null())
      defaults.removeObjectForKey("EmployeeFeedbackMailSuffixes");
    else
      defaults.setObject(c.suffixes, "EmployeeFeedbackMailSuffixes");
    osprey_controls::userAvatarFacts().email = c.email;
    open();
    auto r = rows();
    bool shown = std::find(r.begin(), r.end(), "Submit Veltie feedback") != r.end();
    EXPECT_EQ(shown, c.shown) << c.suffixes.dump() << " " << c.email;
    if (shown) {
      // When shown, the row stands directly after "Settings".
      EXPECT_EQ(r[std::find(r.begin(), r.end(), "Settings") - r.begin() + 1], "Submit Veltie feedback");
    }
  }

  // The survey opens only with an address.
  defaults.setObject(nlohmann::json{"@maker.example"}, "EmployeeFeedbackMailSuffixes");
  osprey_controls::userAvatarFacts().email = "ada@maker.example";
  // Choosing the row succeeds even without a survey address; the only traces are the log line and
  // the usage event.
  EXPECT_TRUE(choose("Submit Veltie feedback"));
  EXPECT_TRUE(app_controls::navWebCalls().empty());
  EXPECT_TRUE(env_.logContains("no employee survey address set"));
  defaults.setObject("https://survey.maker.example/form", "EmployeeFeedbackSurveyAddress");
  EXPECT_TRUE(choose("Submit Veltie feedback"));
  EXPECT_EQ(app_controls::navWebCalls(),
            (std::vector<std::pair<std::int32_t, std::string>>{{5, "https://survey.maker.example/form"}}));
  // Two events against one opened page: the click is counted before or regardless of whether an
  // address is set.
  EXPECT_EQ(actionEvents(), (std::vector<std::vector<int>>{{730, 336}, {730, 336}}));
}

TEST_F(ProfileMenuHostTest, PolicyHundredRemovesWhatsNewAndSharedCallsTakeTheirWidth) {
  plover_controls::setPolicy(100, 1);
  callAPI_->setReceiveCallFactsForTesting(true, "Receiving", {VLHMenuItem::itemWithTitle("Queue A")});
  open();
  EXPECT_FALSE(row("LN_Uppercase_Discover_whats_New_582577"));
  auto calls = row("LN_Profile_Menu_Receive_Shared_Calls_Title_507601");
  ASSERT_TRUE(calls);
  // The controller keeps hold of this row, and the last check shows that it lets go of it when a
  // later opening no longer offers the row.
  EXPECT_EQ(controller()->receiveCallItem(), calls);
  EXPECT_EQ(calls->tailTitleText(), "Receiving");
  EXPECT_EQ(ids(calls->subItems()), Ids{"Queue A"});
  double title = NSAttributedString("LN_Profile_Menu_Receive_Shared_Calls_Title_507601", NSFont::systemFontOfSize(13))
                     .size()
                     .width;
  double status = NSAttributedString("Receiving", NSFont::systemFontOfSize(11)).size().width;
  // The width is the title at size 13 plus the status at size 11 plus a fixed 80, so a longer
  // status widens the row.
  EXPECT_EQ(calls->minWidth(), title + 80 + status);
  callAPI_->setReceiveCallFactsForTesting(false, "", {});
  open();
  EXPECT_FALSE(controller()->receiveCallItem());
}

TEST_F(ProfileMenuHostTest, HeaderShowsNamePronounAndReadsThemOut) {
  osprey_controls::userAvatarFacts().userName = "Ada Lovelace";
  osprey_controls::userAvatarFacts().email = "ada@example.com";
  app_controls::buddyFacts().pronoun = "she/her";
  open();
  // The same controller and its text fields serve both openings, which is how the name can still
  // be there after the avatar manager is gone.
  auto c = controller();
  EXPECT_EQ(c->txtUserInfoName()->stringValue(), "Ada Lovelace");
  EXPECT_EQ(c->txtUserInfoName()->toolTip(), "Ada Lovelace");
  EXPECT_EQ(c->txtUserPronoun()->stringValue(), "(she/her)");
  // Joins name, pronoun and address with commas, using the pronoun with its brackets as displayed.
  EXPECT_EQ(c->viewUserInfo()->accessibilityValueDescription(), "Ada Lovelace, (she/her), ada@example.com");
  EXPECT_EQ(c->viewUserInfo()->accessibilityRoleDescription(), "LN_Acc_CollapsedMenuItem_83341");
  EXPECT_EQ(c->viewUserInfo()->accessibilityHelp(), "LN_Menu_Press_Space_To_Show_Submenu_319316");
  app_controls::buddyFacts().pronoun.clear();
  // Without the avatar manager the name stays.
  osprey_controls::setUserAvatarMgrPresent(false);
  open();
  EXPECT_EQ(c->txtUserInfoName()->stringValue(), "Ada Lovelace");
  // An empty pronoun leaves the field empty instead of showing a bare pair of brackets.
  EXPECT_EQ(c->txtUserPronoun()->stringValue(), "");
}

TEST_F(ProfileMenuHostTest, StatusRowShowsTheMessageOnOneLineUnlessOutOfDate) {
  app_controls::ptAppFacts().myStatus = "Out\nuntil 3";
  open();
  auto field = controller()->statusMessageField();
  // Only the displayed text has its line break turned into a space; the tooltip and the
  // controller's initial string keep the message as set.
  EXPECT_EQ(field->stringValue(), "Out until 3");
  EXPECT_EQ(field->toolTip(), "Out\nuntil 3");
  EXPECT_EQ(controller()->initialStatusMessageString(), "Out\nuntil 3");
  app_controls::buddyFacts().signatureOutOfDate = true;
  open();
  // The message itself is still set, so the out-of-date flag alone empties the field. It is the
  // same field object as before, updated by the new opening.
  EXPECT_EQ(field->stringValue(), "");
}
