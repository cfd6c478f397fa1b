/*
 * Checks the static VLSTPTHelper calls that answer account, toggle, policy and browser questions
 * on top of a host application scripted by the tests. A test writes the host's answers into
 * facts() or a shared store, calls the helper, then compares the return value or reads back what
 * was recorded, such as policy writes, tracker events or opened pages. setPresent() takes a whole
 * interface away to reach the answer given without it. Order inside a test matters, because
 * several expectations count calls made earlier in the same test.
 */
#include <gtest/gtest.h>

#include "FacadeTestSupport.h"
#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLSTPTHelper.h"
#include "Plover/Controls.h"
#include "Plover/FeatureToggle.h"
#include "Plover/PolicyStore.h"
#include "Starling/Controls.h"

using app_controls::PTAppSource;

namespace {
class VLSTPTHelperTest : public FacadeTest {};
}  // namespace

TEST_F(VLSTPTHelperTest, UserNameFollowsTheNameStyle) {
  struct Case {
    bool displayStyle;
    const char *display, *first, *last, *expected;
  };
  // With the display style on, the display name is returned as it is, even when empty, and first
  // and last name are not used as a fallback. With it off, the two names are joined by one space,
  // and a missing half leaves no stray space: "" and "Lee" give "Lee".
  const Case cases[] = {
      {true, "Ada L.", "Ada", "Lee", "Ada L."},
      {true, "", "Ada", "Lee", ""},
      {false, "Ada L.", "Ada", "Lee", "Ada Lee"},
      {false, "", "Ada", "", "Ada"},
      {false, "", "", "Lee", "Lee"},
      {false, "x", "", "", ""},
  };
  for (const auto& c : cases) {
    facts().useDisplayNameStyle = c.displayStyle;
    facts().displayName = c.display;
    facts().firstName = c.first;
    facts().lastName = c.last;
    // The expected text is wrapped in an optional so that an empty name must come back as a
    // present, empty string; std::nullopt would fail the rows that expect "".
    EXPECT_EQ(VLSTPTHelper::userName(), std::optional<std::string>(c.expected)) << c.first << "|" << c.last;
  }
}

TEST_F(VLSTPTHelperTest, FeatureTogglesAreExactAndNumbersParsed) {
  auto& toggles = FeatureToggleStore::shared();
  toggles.setValue("web", "on", "true");
  toggles.setValue("web", "capital", "True");
  toggles.setValue("web", "one", "1");
  toggles.setValue("web", "number", "  42abc");
  toggles.setValue("web", "empty", "");
  EXPECT_TRUE(VLSTPTHelper::isFeatureToggleEnabled("on", "web"));
  // Only the exact text "true" enables a toggle, so "True" and "1" both read as off.
  EXPECT_FALSE(VLSTPTHelper::isFeatureToggleEnabled("capital", "web"));
  EXPECT_FALSE(VLSTPTHelper::isFeatureToggleEnabled("one", "web"));
  // The same key under another section is a different toggle, and an empty key or section reads as
  // off.
  EXPECT_FALSE(VLSTPTHelper::isFeatureToggleEnabled("on", "chat"));
  EXPECT_FALSE(VLSTPTHelper::isFeatureToggleEnabled("", "web"));
  EXPECT_FALSE(VLSTPTHelper::isFeatureToggleEnabled("on", ""));
  // Leading blanks are skipped and parsing stops at the first non-digit, so "  42abc" gives 42.
  // Text with no leading number, an empty value and a missing key all give 0, so 0 cannot tell
  // these cases apart.
  EXPECT_EQ(VLSTPTHelper::getFeatureToggleNumber("number", "web"), 42);
  EXPECT_EQ(VLSTPTHelper::getFeatureToggleNumber("one", "web"), 1);
  EXPECT_EQ(VLSTPTHelper::getFeatureToggleNumber("on", "web"), 0);
  EXPECT_EQ(VLSTPTHelper::getFeatureToggleNumber("empty", "web"), 0);
  EXPECT_EQ(VLSTPTHelper::getFeatureToggleNumber("missing", "web"), 0);
  EXPECT_EQ(VLSTPTHelper::getFeatureToggleNumber("number", ""), 0);
}

TEST_F(VLSTPTHelperTest, DLPModulesNotice) {
  starling_controls::loadStringTable({{"Chat", "Chat"},
                                      {"LN_Meet_Chat_431828", "meeting chat"},
                                      {"LN_Meet_Webinar_431828", "webinar chat"},
                                      {"LN_Meet_QA_435510", "Q&A"},
                                      {"LN_And_213608", "and"},
                                      {"LN_Sip_SMS_128390", "SMS"}});
  struct Case {
    int chat, meet, sms;
    const char* expected;
  };
  // Enabled modules are listed in the order chat, meeting, SMS, and the meeting flag adds three
  // names at once. A single name stands alone; from two names on, the last is preceded by ", and
  // ", which is why chat with SMS reads "Chat, and SMS". With nothing enabled the result is empty.
  const Case cases[] = {
      {0, 0, 0, ""},
      {1, 0, 0, "Chat"},
      {0, 0, 1, "SMS"},
      {0, 1, 0, "meeting chat, webinar chat, and Q&A"},
      {0, 1, 1, "meeting chat, webinar chat, Q&A, and SMS"},
      {1, 0, 1, "Chat, and SMS"},
      {1, 1, 0, "Chat, meeting chat, webinar chat, and Q&A"},
      {1, 1, 1, "Chat, meeting chat, webinar chat, Q&A, and SMS"},
  };
  for (const auto& c : cases) {
    facts().dlpChat = c.chat;
    facts().dlpMeet = c.meet;
    facts().dlpSMS = c.sms;
    EXPECT_EQ(VLSTPTHelper::formatDLPEnabledModuleString(), c.expected) << c.chat << c.meet << c.sms;
  }
}

TEST_F(VLSTPTHelperTest, DarkLightWritesThePolicyTracksAndNotifies) {
  int posted = 0;
  // The callback captures the local counter by reference, so the observer has to be removed before
  // this test returns.
  NSNotificationCenter::defaultCenter().addObserver(this, "SettingShowDarkSessionList", nullptr,
                                                    [&](const NSNotification&) { ++posted; });
  struct Case {
    std::optional<std::int32_t> stored;
    std::int32_t mode;
    const char* oldValue;
    nlohmann::json newValue;
  };
  // The old value is read from the policy before it is overwritten: unset or 0 reports "Light", 1
  // or 2 reports "Dark". The new value comes from the mode passed in, where 1 is "Dark", 0 is
  // "Light" and 2 has no name and is reported as JSON null. The last row shows that an event is
  // sent even when both names are equal.
  const Case cases[] = {
      {std::nullopt, 1, "Light", "Dark"},
      {1, 0, "Dark", "Light"},
      {0, 2, "Light", nullptr},
      {2, 1, "Dark", "Dark"},
  };
  std::size_t index = 0;
  for (const auto& c : cases) {
    // Clearing also drops the writes recorded by the previous case, so exactly one user write is
    // expected each time. The value seeded through setPolicy is not counted as a user write.
    PolicyStore::shared().clear();
    if (c.stored) plover_controls::setPolicy(712, *c.stored);
    VLSTPTHelper::onDarkLight(c.mode);

    auto writes = PolicyStore::shared().userWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].id, 712);
    EXPECT_EQ(writes[0].value, c.mode);
    EXPECT_EQ(writes[0].flag, 1);
    auto events = app_controls::tracker()->events();
    // Tracker events are not cleared between cases, so they pile up; index points at the newest
    // one and, once incremented, equals the number of notifications expected so far.
    ASSERT_EQ(events.size(), index + 1);
    const auto& e = events[index++];
    EXPECT_EQ(e["category"], 6);
    EXPECT_EQ(e["subcategory"], 13);
    EXPECT_EQ(e["settingName"], 14);
    EXPECT_EQ(e["settingType"], 5);
    EXPECT_EQ(e["oldValue"], c.oldValue);
    EXPECT_EQ(e["newValue"], c.newValue);
    EXPECT_EQ(posted, static_cast<int>(index));
  }
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

TEST_F(VLSTPTHelperTest, IndexOfDarkLightPrefersTheAppearance) {
  EXPECT_EQ(VLSTPTHelper::indexOfDarkLight(), 0);
  // A stored 2 selects index 1, just as it counts as "Dark" in the tracked old value.
  plover_controls::setPolicy(712, 2);
  EXPECT_EQ(VLSTPTHelper::indexOfDarkLight(), 1);
  plover_controls::setPolicy(712, 0);
  EXPECT_EQ(VLSTPTHelper::indexOfDarkLight(), 0);
  // The policy still holds 0 here, so index 1 can come only from the dark appearance overriding
  // it.
  facts().darkMode = true;
  EXPECT_EQ(VLSTPTHelper::indexOfDarkLight(), 1);
}

TEST_F(VLSTPTHelperTest, BrowserAndAccountActionsAnswerTheAPI) {
  facts().navWebResult = 0;
  // The helper hands the API's result code back unchanged, 0 as well as 5.
  EXPECT_EQ(VLSTPTHelper::navWebWithDefaultBrowser(3, "https://velt.us/billing"), 0);
  facts().navWebResult = 5;
  EXPECT_EQ(VLSTPTHelper::navWebWithDefaultBrowser(1, "https://velt.us"), 5);
  auto calls = app_controls::navWebCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], std::make_pair(3, std::string("https://velt.us/billing")));

  setPresent(PTAppSource::AppApi, false);
  // Without the API the helper answers 1 by itself. navWebResult is still 5 at this point, so the
  // 1 cannot have come from the scripted result.
  EXPECT_EQ(VLSTPTHelper::navWebWithDefaultBrowser(3, "https://velt.us"), 1);
  EXPECT_EQ(app_controls::navWebCalls().size(), 2u);  // nothing opened
  setPresent(PTAppSource::AppApi, true);

  facts().signOutAllResult = 2;  // only 1 is success
  EXPECT_FALSE(VLSTPTHelper::signMeOutOfAllDevices());
  facts().signOutAllResult = 1;
  EXPECT_TRUE(VLSTPTHelper::signMeOutOfAllDevices());
  facts().upgradeResult = 2;  // any non-zero is success
  EXPECT_TRUE(VLSTPTHelper::upgrade2PaidUser());
  // Both sign-out attempts are counted, including the one that reported failure.
  EXPECT_EQ(app_controls::signOutAllCalls(), 2);
  EXPECT_EQ(app_controls::upgradeCalls(), 1);

  EXPECT_EQ(VLSTPTHelper::VeltDomain(), std::nullopt);  // empty host string is nil
  facts().veltDomain = "acme.velt.us";
  EXPECT_EQ(VLSTPTHelper::VeltDomain(), "acme.velt.us");
}

TEST_F(VLSTPTHelperTest, MaskingGivesNilForNothingToMask) {
  EXPECT_EQ(VLSTPTHelper::maskSensitiveInfo(std::nullopt), std::nullopt);
  EXPECT_EQ(VLSTPTHelper::maskSensitiveInfo(""), std::nullopt);
  // The first character is kept and each of the other five becomes a star, so the length stays the
  // same.
  EXPECT_EQ(VLSTPTHelper::maskSensitiveInfo("secret"), "s*****");
}

TEST_F(VLSTPTHelperTest, LanguageIDFollowsTheHostLanguage) {
  // Pairs of host language and engine language id. Host values 0 and 18 have no engine id and give
  // 0, while the sampled values from 1 to 17 have one.
  const std::pair<int, int> table[] = {{0, 0}, {1, 1033}, {2, 2052}, {7, 3082}, {10, 1049}, {17, 1053}, {18, 0}};
  for (auto [host, engine] : table) {
    starling_controls::setLanguageIdentifier(host);
    EXPECT_EQ(VLSTPTHelper::VUILanguageID(), engine) << host;
  }
}

TEST_F(VLSTPTHelperTest, AccountFactsAnswerTheProfile) {
  facts().loginType = 100;
  // A value of 3 rather than 1 shows that the paid check does not compare with 1, unlike the
  // multi-device login check below.
  facts().paidUser = 3;
  facts().userID = "u-9";
  EXPECT_EQ(VLSTPTHelper::loginType(), 100);
  EXPECT_TRUE(VLSTPTHelper::isPaidUser());
  EXPECT_EQ(VLSTPTHelper::userID(), "u-9");
  EXPECT_FALSE(VLSTPTHelper::enableDiagnostic());
  facts().allowMultiDeviceLogin = 2;  // only 1 means allowed
  EXPECT_FALSE(VLSTPTHelper::allowMultiDeviceLogin());
  facts().canAccessWebService = 1;
  EXPECT_TRUE(VLSTPTHelper::canAccessVeltWebService());
  // Both spellings exist on the helper and must give the same answer from the same fact.
  EXPECT_TRUE(VLSTPTHelper::canAccessVeltWebservice());
}
