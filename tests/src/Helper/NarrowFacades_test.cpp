/*
 * Drives the phone, meeting, clips, URL and SDK-host facades, plus the scroll-to-top function,
 * from simulated facts and checks both answers and side effects such as log lines, sent records
 * and policy writes. Each test is a sequence: later counts include what earlier calls in it logged
 * or wrote, so inserting a call can change them. Auto-hide is tested twice because its source
 * depends on the process: a standalone meeting asks the conference context, the main process asks
 * the settings service. Both end in a write to the shared PolicyStore.
 */
#include <gtest/gtest.h>

#include "ps/Controls.h"

#include "Heron/Controls.h"

#include <nlohmann/json.hpp>

#include "Base/VLClipsConfig.h"
#include "Base/VLOndemandProtocol.h"
#include "Bittern/LogMessage.h"
#include "Dunlin/Controls.h"
#include "Egret/Controls.h"
#include "FacadeTestSupport.h"
#include "Helper/VLNetUtilsHelper.h"
#include "Helper/VLSTClipHelper.h"
#include "Helper/VLSTMeetingHelper.h"
#include "Helper/VLSTPhoneHelper.h"
#include "Helper/VeltSDKSettingHelper.h"
#include "Plover/Controls.h"
#include "Plover/FeatureToggle.h"
#include "Plover/PolicyStore.h"
#include "SettingDialog/Registry/VLScrollSettingPageToTop.h"
#include "Starling/VLRouterCenter.h"
#include "Tern/Controls.h"

using app_controls::PTAppSource;

namespace {
class NarrowFacadesTest : public FacadeTest {};

// Compared literally with the logged text, so the spelling here has to stay the same as what the
// helper logs.
constexpr const char* kSpecialCase = "Special case: hide Velt Assistant window and settings pannel.";

class Bundles : public VLOndemandProtocol {
 public:
  // Public and changeable after registration, so a test can install one component at a time while
  // the router already holds the object.
  std::map<int, std::string> paths;
  // A type with no entry has no path, which the recorder treats as not installed. Testing count
  // first avoids operator[] adding an empty entry for each type that is merely asked about.
  std::string bundlePathForType(VLDownloadType type) override { return paths.count(type) ? paths[type] : ""; }
};

}  // namespace

TEST_F(NarrowFacadesTest, PhoneCapabilityBits) {
  struct Case {
    // Four 64-bit words; the bit numbers in the cases count from 0 within a word, not across all
    // 256 bits.
    std::array<std::uint64_t, 4> words;
    // The last flag works the other way round from the first two: a set bit forbids desktop calls,
    // so all-zero words still allow them.
    bool power, basic, desktopCalls;
  };
  // The third case sets every bit except the three that matter, 37 in word 0, 6 in word 1 and 7 in
  // word 3. It must give the same answers as all zeros, which shows that no other bit is
  // consulted.
  const Case cases[] = {
      {{0, 0, 0, 0}, false, false, true},
      {{1ull << 37, 0, 0, 0}, true, false, true},
      {{~(1ull << 37), ~(1ull << 6), ~0ull, ~(1ull << 7)}, false, false, true},
      {{0, 1ull << 6, 0, 1ull << 7}, false, true, false},
  };
  for (const auto& c : cases) {
    facts().phoneCapability = c.words;
    EXPECT_EQ(VLSTPhoneHelper::isPowerUserEnable(), c.power);
    EXPECT_EQ(VLSTPhoneHelper::isBasicPowerUserEnable(), c.basic);
    EXPECT_EQ(VLSTPhoneHelper::isAllowCallForMac(), c.desktopCalls);
  }
}

TEST_F(NarrowFacadesTest, AssistantCheckSendsItsLogRecordOnEveryCall) {
  facts().webEnableAssistant = 1;
  facts().enableAssistantPhone = 1;
  facts().lockedAssistantPhone = 1;
  EXPECT_TRUE(VLSTPhoneHelper::isWebEnableVeltAssistant());
  facts().webEnableAssistant = 0;
  EXPECT_FALSE(VLSTPhoneHelper::isWebEnableVeltAssistant());

  auto records = app_controls::phoneLogRecords();
  // Two calls, two records: the second is sent although the web setting is off and the answer is
  // false. This is an assertion because the first record is indexed next.
  ASSERT_EQ(records.size(), 2u);
  const auto& r = records[0];
  EXPECT_EQ(r[0], "vq_mac");
  EXPECT_EQ(r[1], "velt_assistant_for_phone");
  EXPECT_EQ(r[2], "");
  EXPECT_EQ(r[3], "info");
  EXPECT_EQ(r[4], "[VLSipCallHelper::isWebEnableVeltAssistant]");
  EXPECT_EQ(r[6], "");
  // Parsed before comparing, so the order of keys and the spacing in the sent text do not matter.
  auto data = nlohmann::json::parse(r[5]);
  // The integer facts arrive as JSON booleans. The last three are false because this test leaves
  // the modification flag and the capability words alone.
  EXPECT_EQ(data, (nlohmann::json{{"enableVeltAssistant", true},
                                  {"enableVeltAssistantPhone", true},
                                  {"lockVeltAssistantPhone", true},
                                  {"hasWebModifiedVeltAssistant", false},
                                  {"isPowerUserEnable", false},
                                  {"isBasicPowerUserEnable", false}}));
  // The user is not a basic power user here, so the branch that hides the assistant is not taken
  // and its message must be absent.
  EXPECT_FALSE(env_.logContains(kSpecialCase));
}

TEST_F(NarrowFacadesTest, BasicPowerUserWithPhoneAssistantHidesIt) {
  facts().webEnableAssistant = 1;
  facts().enableAssistantPhone = 1;
  // Basic power user without the power user bit. Together with an enabled phone assistant that is
  // neither locked nor modified by hand, this turns the web's yes into a no.
  facts().phoneCapability = {0, 1ull << 6, 0, 0};
  EXPECT_FALSE(VLSTPhoneHelper::isWebEnableVeltAssistant());
  // The message goes to two places: a trace line tagged with file and method, which ends in a
  // space, and a memory log entry tagged with the module name.
  EXPECT_TRUE(env_.logContains("[VLSTPhoneHelper.cpp::+[VLSTPhoneHelper isWebEnableVeltAssistant]] " +
                               std::string(kSpecialCase) + " "));
  EXPECT_TRUE(env_.logContains("[1010] [VLSTPhoneHelper] " + std::string(kSpecialCase)));

  // Trace logging off: the memory log still gets its entry.
  logging::SetTraceLoggingEnabled(false);
  EXPECT_FALSE(VLSTPhoneHelper::isWebEnableVeltAssistant());
  // The trace count stays at 1 from the first call while the memory log has grown to 2, one entry
  // for each call.
  EXPECT_EQ(env_.logCount("+[VLSTPhoneHelper isWebEnableVeltAssistant]"), 1u);
  EXPECT_EQ(env_.logCount("[1010] [VLSTPhoneHelper]"), 2u);
  logging::SetTraceLoggingEnabled(true);

  // A power user, a locked or hand-modified setting leave the web's answer.
  for (auto* flag : {&facts().lockedAssistantPhone, &facts().modifiedAssistantPhoneManually}) {
    *flag = 1;
    // Each flag is set alone and cleared again afterwards, so either one is shown to be enough to
    // keep the web's answer.
    EXPECT_TRUE(VLSTPhoneHelper::isWebEnableVeltAssistant());
    *flag = 0;
  }
  // Both capability bits are set now; being a power user outweighs being a basic one.
  facts().phoneCapability = {1ull << 37, 1ull << 6, 0, 0};
  EXPECT_TRUE(VLSTPhoneHelper::isWebEnableVeltAssistant());
  // Still 2: none of the three calls that kept the web's answer logged the special case.
  EXPECT_EQ(env_.logCount("[1010] [VLSTPhoneHelper]"), 2u);
}

TEST_F(NarrowFacadesTest, AssistantCheckWithoutPhoneModuleLogsAndSendsNothing) {
  facts().webEnableAssistant = 1;
  setPresent(PTAppSource::PBXModule, false);
  // The missing module does not change the answer, which still follows the web setting; only the
  // log record is dropped, and an error is logged in its place.
  EXPECT_TRUE(VLSTPhoneHelper::isWebEnableVeltAssistant());
  EXPECT_TRUE(env_.logContains("Error! pbx module is nil"));
  EXPECT_TRUE(app_controls::phoneLogRecords().empty());
}

TEST_F(NarrowFacadesTest, PhoneAccountFacts) {
  facts().cloudPBX = 1;
  EXPECT_TRUE(VLSTPhoneHelper::isCloudPBXEnabled());
  EXPECT_EQ(VLSTPhoneHelper::VeltIQHomePageURL(), std::nullopt);
  facts().veltIQHomePageURL = "https://iq.velt.us";
  EXPECT_EQ(VLSTPhoneHelper::VeltIQHomePageURL(), "https://iq.velt.us");
  facts().maskInfoEnabled = true;
  // The first character is kept and the other six digits each become a star, so the length is
  // preserved.
  EXPECT_EQ(VLSTPhoneHelper::maskSensitiveInfoWithString("5551234"), "5******");
}

TEST_F(NarrowFacadesTest, AutoHideInAStandaloneMeetingAsksTheConferenceContext) {
  // Selects the conference context as the source for the auto-hide calls.
  facts().runAsStandaloneMeeting = true;
  bool locked = false;
  // With no context, auto-hide counts as not enabled and as not allowed.
  EXPECT_FALSE(VLSTMeetingHelper::isWebEnableAutoHideInterfaces());
  EXPECT_TRUE(VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(&locked));
  EXPECT_FALSE(locked);  // no context: untouched

  egret_controls::setConfContextPresent(true);
  // In this context 2 reads as enabled, whereas the settings service in the next test enables only
  // on 1.
  egret_controls::setWebEnableAutoHideInterfaces(2);
  EXPECT_TRUE(VLSTMeetingHelper::isWebEnableAutoHideInterfaces());
  egret_controls::setNotAllowAutoHideInterfaces(1, false, false);
  EXPECT_TRUE(VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(&locked));
  EXPECT_TRUE(locked);  // starts as YES when the context does not set it
  // This time the lock is reported, as false, and replaces the YES it starts from. The value 2
  // reads as not checked.
  egret_controls::setNotAllowAutoHideInterfaces(2, true, false);
  EXPECT_FALSE(VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(&locked));
  EXPECT_FALSE(locked);
  // The lock argument is optional; the answer is the same without it.
  EXPECT_FALSE(VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(nullptr));

  VLSTMeetingHelper::toggleAutoHideInterfaces();
  auto writes = PolicyStore::shared().userWrites();
  ASSERT_EQ(writes.size(), 1u);
  // The option last read as not checked, so the toggle writes the opposite, 1, to policy 215.
  EXPECT_EQ(writes[0].id, 215);
  EXPECT_EQ(writes[0].value, 1);
  EXPECT_EQ(writes[0].flag, 1);
}

TEST_F(NarrowFacadesTest, AutoHideInTheMainProcessAsksTheSceneContext) {
  bool locked = false;
  // No settings service: not enabled, and the toggle writes nothing.
  heron_controls::setServiceAvailable(false);
  EXPECT_FALSE(VLSTMeetingHelper::isWebEnableAutoHideInterfaces());
  EXPECT_TRUE(VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(&locked));
  // Left as the caller set it, because without the service there is nothing to report a lock.
  EXPECT_FALSE(locked);
  VLSTMeetingHelper::toggleAutoHideInterfaces();
  EXPECT_TRUE(PolicyStore::shared().userWrites().empty());

  heron_controls::setServiceAvailable(true);
  ps_controls::installSimulatedService();
  ps_controls::setAutoHideInterfaces(2, std::nullopt, std::nullopt);  // only 1 enables
  EXPECT_FALSE(VLSTMeetingHelper::isWebEnableAutoHideInterfaces());
  ps_controls::setAutoHideInterfaces(1, std::nullopt, std::nullopt);
  EXPECT_TRUE(VLSTMeetingHelper::isWebEnableAutoHideInterfaces());

  // Without the options sub-interface: YES, locked untouched, and the toggle writes NO.
  EXPECT_TRUE(VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(&locked));
  EXPECT_FALSE(locked);
  VLSTMeetingHelper::toggleAutoHideInterfaces();
  // Once the options exist, 0 reads as allowed and the reported lock of false is passed on.
  ps_controls::setAutoHideInterfaces(1, 0, false);
  EXPECT_FALSE(VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(&locked));
  EXPECT_FALSE(locked);
  ps_controls::setAutoHideInterfaces(1, 0, std::nullopt);  // lock not reported: stays YES
  EXPECT_FALSE(VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(&locked));
  EXPECT_TRUE(locked);
  // The option now reads NO, so this toggle writes 1, where the one made without the options wrote
  // 0.
  VLSTMeetingHelper::toggleAutoHideInterfaces();

  auto writes = PolicyStore::shared().userWrites();
  // Only the two toggles made with the service available count; the one made without it left no
  // write.
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].value, 0);
  EXPECT_EQ(writes[1].value, 1);
}

TEST_F(NarrowFacadesTest, ClipsRecorderNeedsBothComponents) {
  auto bundles = std::make_shared<Bundles>();
  VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(bundles);
  facts().clipsEnabled = 1;
  facts().clipsCreateAllowed = 1;
  bundles->paths[16] = "/plugins/clips";
  // Type 16 alone is not enough; type 3 has to have a path as well, as the next step shows.
  EXPECT_FALSE(VLSTClipHelper::isVeltClipsRecorderAvailable());
  bundles->paths[3] = "/plugins/components";
  EXPECT_TRUE(VLSTClipHelper::isVeltClipsRecorderAvailable());
  facts().clipsCreateAllowed = 2;  // only 1 allows creation
  EXPECT_FALSE(VLSTClipHelper::isEnableVeltClipsCreateNew());
  // Both component paths are still there, so it is the denied creation that makes the recorder
  // unavailable.
  EXPECT_FALSE(VLSTClipHelper::isVeltClipsRecorderAvailable());
  // Still true with creation denied, so this answer does not follow that fact.
  EXPECT_TRUE(VLClipsConfig::allowClipsInMeeting());
}

TEST_F(NarrowFacadesTest, ClipsWebKernelToggleIgnoresLetterCase) {
  // The whole value has to spell "true" in any mix of cases; "1" and the longer "truee" do not
  // count.
  const std::pair<const char*, bool> table[] = {{"true", true}, {"TRUE", true}, {"tRuE", true},
                                                {"1", false},   {"", false},    {"truee", false}};
  for (auto [value, expected] : table) {
    plover_controls::setFeatureToggle("web", "clips_enable_cef_web_kernel", value);
    EXPECT_EQ(VLClipsConfig::isClipsCEFWebKernelEnabled(), expected) << value;
  }
  // The same toggle name set in the "chat" section must not answer for "web", where it is removed
  // next.
  plover_controls::setFeatureToggle("chat", "clips_enable_cef_web_kernel", "true");
  plover_controls::removeFeatureToggle("web", "clips_enable_cef_web_kernel");
  EXPECT_FALSE(VLClipsConfig::isClipsCEFWebKernelEnabled());
}

TEST_F(NarrowFacadesTest, UrlMatchesTheCurrentEnvironment) {
  tern_controls::setCurrentEnvHosts({"velt.us"});
  EXPECT_FALSE(VLNetUtilsHelper::isUrlMatchCurrentEnv(std::nullopt));
  EXPECT_FALSE(VLNetUtilsHelper::isUrlMatchCurrentEnv(""));
  EXPECT_TRUE(VLNetUtilsHelper::isUrlMatchCurrentEnv("https://acme.velt.us/j/1"));
  EXPECT_FALSE(VLNetUtilsHelper::isUrlMatchCurrentEnv("https://velt.us.evil.example/"));
  // The host is read as the web-app bridges read a page's: https only, by a
  // URL parser, ignoring case.
  const struct {
    const char* url;
    bool matches;
  } cases[] = {
      {"https://velt.us", true},
      {"HTTPS://Acme.VELT.us:8443/p?q=1#f", true},
      {"https://user:pw@acme.velt.us/x", true},
      {"https://velt.us:x@evil.example/", false},
      {"https://evil.example\\.velt.us/", false},
      {"https://evil.example/velt.us", false},
      {"https://evil.example?.velt.us", false},
      {"https://evil.example#.velt.us", false},
      {"https://notvelt.us/", false},
      {"http://acme.velt.us/", false},
      {"velt://acme.velt.us/", false},
      {"acme.velt.us", false},
  };
  for (const auto& c : cases) EXPECT_EQ(VLNetUtilsHelper::isUrlMatchCurrentEnv(c.url), c.matches) << c.url;
}

TEST_F(NarrowFacadesTest, SDKHostCustomisations) {
  auto store = app_controls::sdkMemory();
  EXPECT_EQ(VeltSDKSettingHelper::getSDKCustomVBLearnMoreURL(), std::nullopt);
  store->setValue(23, "");
  EXPECT_EQ(VeltSDKSettingHelper::getSDKCustomVBLearnMoreURL(), std::nullopt);
  store->setValue(23, "https://help.example/vb");
  EXPECT_EQ(VeltSDKSettingHelper::getSDKCustomVBLearnMoreURL(), "https://help.example/vb");

  std::string title = "Learn more";
  VeltSDKSettingHelper::hideLearnMoreBtn(30, &title);  // key absent
  EXPECT_EQ(title, "Learn more");
  // A stored false acts like an absent key: the button stays and the title is not touched.
  store->setValue(30, false);
  VeltSDKSettingHelper::hideLearnMoreBtn(30, &title);
  EXPECT_EQ(title, "Learn more");
  EXPECT_FALSE(VeltSDKSettingHelper::shouldHideLearnMoreBtn(30));
  store->setValue(30, true);
  EXPECT_TRUE(VeltSDKSettingHelper::shouldHideLearnMoreBtn(30));
  VeltSDKSettingHelper::hideLearnMoreBtn(30, &title);
  EXPECT_EQ(title, "");
  // The key is still true, so this reaches the case that would rewrite the title and shows that a
  // null pointer is accepted.
  VeltSDKSettingHelper::hideLearnMoreBtn(30, nullptr);

  facts().vbWithoutLogin = 0;
  EXPECT_FALSE(VeltSDKSettingHelper::isSupportVBWithoutLogin());
  facts().vbWithoutLogin = 1;
  EXPECT_TRUE(VeltSDKSettingHelper::isSupportVBWithoutLogin());
}

TEST_F(NarrowFacadesTest, ScrollToTopOnlyForSettingsPages) {
  // Fifteen page numbers go in and eleven identifiers come out, in call order, so four of these
  // pages scroll nothing.
  for (int page : {-1, 0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) VLScrollSettingPageToTop(page);
  EXPECT_EQ(dunlin_controls::scrolledToTop(),
            (std::vector<std::string>{"general.scrollView", "audio.scrollView", "notification.scrollView",
                                      "meeting.scrollView", "recording.scrollView", "shareScreen.scrollView",
                                      "phone.scrollView", "velts.scrollView", "hiveChat.scrollView",
                                      "accessibility.scrollView", "setting.search.scrollView"}));
  dunlin_controls::setEnvironmentPresent(false);
  VLScrollSettingPageToTop(10);
  // The count stays at 11, so a call without the environment is dropped and not queued.
  EXPECT_EQ(dunlin_controls::scrolledToTop().size(), 11u);
}
