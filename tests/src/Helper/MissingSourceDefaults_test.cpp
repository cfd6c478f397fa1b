/*
 * Checks that facade calls fall back to a fixed answer once a source they depend on is gone.
 * Facts, feature toggles and context values are first filled so that present sources answer
 * something else. A table then drives one loop: call with everything present, switch the row's
 * source off, call again, switch it back on. The state is global to the simulated host, so that
 * restoring step is what keeps rows independent. A second test removes host pieces that have their
 * own switches, such as the declarative engine, the URL utility and the SDK-host store.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingHelper.h"
#include "Curlew/Controls.h"
#include "Egret/Controls.h"
#include "FacadeTestSupport.h"
#include "Helper/VLNetUtilsHelper.h"
#include "Helper/VLSTCalendarHelper.h"
#include "Helper/VLSTChatHelper.h"
#include "Helper/VLSTClipHelper.h"
#include "Helper/VLSTMeetingHelper.h"
#include "Helper/VLSTPTHelper.h"
#include "Helper/VLSTPhoneHelper.h"
#include "Helper/VeltSDKSettingHelper.h"
#include "Plover/AppContext.h"
#include "Plover/Controls.h"
#include "Plover/FeatureToggle.h"
#include "Plover/PolicyStore.h"
#include "Starling/VLRouterCenter.h"
#include "Tern/Controls.h"

using app_controls::PTAppSource;
using nlohmann::json;

namespace {

// An absent string becomes JSON null, which stays distinct from an empty string, so a row whose
// fallback is nullptr fails if the facade returns "" instead of no value.
json opt(const std::optional<std::string>& s) { return s ? json(*s) : json(nullptr); }

// Gives a path for whatever type is asked, for example "/bundles/3" for type 3, so the clips
// recorder row depends on the profile source alone and not on which components are installed.
class AllBundlesInstalled : public VLOndemandProtocol {
 public:
  std::string bundlePathForType(VLDownloadType type) override { return "/bundles/" + std::to_string(type); }
};

// Every fact set so that a present source answers something other than its default.
void answerEverything(app_controls::PTAppFacts& f) {
  f.loggedIn = f.inMeeting = true;
  f.canUpgrade = f.paidUser = f.dlpMeet = f.dlpChat = f.dlpApp = f.dlpSMS = f.noMeetingLicense = f.cloudPBX = 1;
  f.userID = "u-1";
  f.multiJoinSubProcess = f.canAccessWebService = 1;
  f.govUser = f.dodUser = 1;
  f.allowMultiDeviceLogin = 1;
  // Zero on purpose: the navWebWithDefaultBrowser row has 1 as its fallback, so a 1 here would
  // make the present and the missing answer look the same.
  f.navWebResult = 0;
  f.upgradeResult = f.signOutAllResult = 1;
  f.veltDomain = "velt.us";
  f.veltIQHomePageURL = "https://iq.velt.us";
  // Needs to be some value other than 102, which is what loginType answers without the user
  // profile.
  f.loginType = 1;
  f.email = "a@velt.us";
  f.picturePath = "/p.png";
  f.firstName = "Ada";
  f.lastName = "Lee";
  // The phone assistant is enabled, locked and marked as modified by hand all at once. The lock
  // and the modification each keep the web's answer, so isWebEnableVeltAssistant is true while the
  // profile is present.
  f.webEnableAssistant = f.hideAssistantOnIdle = f.lockedAssistantPhone = f.enableAssistantMeeting = 1;
  f.lockedAssistantMeeting = f.supportAssistantMeeting = f.enableAssistantPhone = 1;
  f.modifiedAssistantPhoneManually = 1;
  f.clipsEnabled = f.clipsCreateAllowed = f.calendarSidePanel = 1;
  f.memlogQuickPaste = f.maskInfoEnabled = true;
  f.imEnabled = 1;
  f.chatOptionValue = 2;
  f.myStatus = "busy";
  // Bit 37 of the first word makes a power user and bit 6 of the second a basic power user. The
  // last word stays 0 because bit 7 there turns desktop calls off, and isAllowCallForMac has to
  // answer true while its source is present.
  f.phoneCapability = {1ull << 37, 1ull << 6, 0, 0};
  f.vbWithoutLogin = 1;
}

// One facade call and the sources to take away from it. A call that depends on two sources gets
// two rows, as canUpgrade does for AccountProfile and AccountService, so that each is shown to
// cause the fallback by itself.
struct Row {
  // Only a label for failure messages; nothing is looked up by it, so it has to be kept in step
  // with the lambda by hand.
  const char* call;
  // Sources switched off together for the second call. An empty list marks a row that reads the
  // application context instead.
  std::vector<PTAppSource> missing;
  // A function and not a stored value, because the loop evaluates it twice: once with the sources
  // present and once without them.
  std::function<json()> answer;
  // The JSON type counts as well as the value: false and 0 are not equal in nlohmann::json. A
  // fallback of the wrong type would pass the "differs" check but then fail the equality check.
  json fallback;
};

}  // namespace

class MissingSourceDefaultsTest : public FacadeTest {};

TEST_F(MissingSourceDefaultsTest, EveryFacadeAnswersItsDefaultWhenItsSourceIsMissing) {
  // Has to come before the loop, since a fact left at its initial value could equal the row's
  // fallback and fail the first check.
  answerEverything(facts());
  // These two toggles serve the isFeatureToggleEnabled and getFeatureToggleNumber rows: "true"
  // against a fallback of false, and "12" against 0. The rows ask for the same "web" section, so
  // the section names must match.
  plover_controls::setFeatureToggle("web", "new_ui", "true");
  plover_controls::setFeatureToggle("web", "limit", "12");
  // The three settings-item rows ask for these keys by bare name. With the context present they
  // see true and 4; without it they must give false, -1 and, for the existence query, false.
  plover_controls::setAppContextBool("VeltSDKChat", "flag", true);
  plover_controls::setAppContextInt32("VeltSDKChat", "count", 4);
  // Without registered bundle paths the recorder would be unavailable even with the profile
  // present, and its row would fail the check made before any source is removed.
  VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(std::make_shared<AllBundlesInstalled>());

  using P = PTAppSource;
  const P account = P::AccountProfile, conf = P::ConfConfig, web = P::WebServiceAPI, api = P::AppApi,
          profile = P::UserProfile, messenger = P::Messenger, helper = P::SettingHelper, pbx = P::PBXModule,
          data = P::PBXDataService;
  // Lambdas capture nothing and read the global host state at the time of the call. Rows for
  // services reduce the pointer to "not null", so a fallback of false there means nullptr. The two
  // masking rows expect null without the setting helper, which rules out handing the unmasked
  // "secret" back. PBXDataService is listed twice because it disappears both with PhoneService and
  // with its own source.
  std::vector<Row> rows = {
      // Settings facade.
      {"ptAppApi", {api}, [] { return json(VLSettingHelper::ptAppApi() != nullptr); }, false},
      {"ptService", {P::ServiceMgr}, [] { return json(VLSettingHelper::ptService() != nullptr); }, false},
      {"veltMessenger", {messenger}, [] { return json(VLSettingHelper::veltMessenger() != nullptr); }, false},
      {"userProfile", {profile}, [] { return json(VLSettingHelper::userProfile() != nullptr); }, false},
      {"notifySettingMgr",
       {P::NotificationSettingMgr},
       [] { return json(VLSettingHelper::notifySettingMgr() != nullptr); },
       false},
      {"ptSettingHelper", {helper}, [] { return json(VLSettingHelper::ptSettingHelper() != nullptr); }, false},
      {"deepLinkHandler", {messenger}, [] { return json(VLSettingHelper::deepLinkHandler() != nullptr); }, false},
      {"PBXModule", {P::PhoneService}, [] { return json(VLSettingHelper::PBXModule() != nullptr); }, false},
      {"PBXDataService", {P::PhoneService}, [] { return json(VLSettingHelper::PBXDataService() != nullptr); }, false},
      {"PBXDataService", {data}, [] { return json(VLSettingHelper::PBXDataService() != nullptr); }, false},
      {"isLogin", {P::LoginMgr}, [] { return json(VLSettingHelper::isLogin()); }, false},
      {"isInMeeting", {P::PTUIHelper}, [] { return json(VLSettingHelper::isInMeeting()); }, false},
      {"getSettingsItemValueForKey",
       {},
       [] { return json(VLSettingHelper::getSettingsItemValueForKey("flag")); },
       false},
      {"getSettingsItemIntValueForKey",
       {},
       [] { return json(VLSettingHelper::getSettingsItemIntValueForKey("count")); },
       -1},
      {"existsSettingsItemValueForKey",
       {},
       [] { return json(VLSettingHelper::existsSettingsItemValueForKey("count")); },
       false},
      // Account facts.
      {"isMultiJoinSubProcess", {conf}, [] { return json(VLSTPTHelper::isMultiJoinSubProcess()); }, false},
      {"canUpgrade", {account}, [] { return json(VLSTPTHelper::canUpgrade()); }, false},
      {"canUpgrade", {P::AccountService}, [] { return json(VLSTPTHelper::canUpgrade()); }, false},
      {"canAccessVeltWebService", {conf}, [] { return json(VLSTPTHelper::canAccessVeltWebService()); }, false},
      {"canAccessVeltWebservice",
       {P::ConfService},
       [] { return json(VLSTPTHelper::canAccessVeltWebservice()); },
       false},
      {"userName", {profile}, [] { return opt(VLSTPTHelper::userName()); }, nullptr},
      {"userName", {api}, [] { return opt(VLSTPTHelper::userName()); }, nullptr},
      {"userID", {account}, [] { return opt(VLSTPTHelper::userID()); }, nullptr},
      {"isPaidUser", {account}, [] { return json(VLSTPTHelper::isPaidUser()); }, false},
      {"loginType", {profile}, [] { return json(VLSTPTHelper::loginType()); }, 102},
      {"allowMultiDeviceLogin", {api}, [] { return json(VLSTPTHelper::allowMultiDeviceLogin()); }, false},
      {"myStatusInfo", {messenger}, [] { return opt(VLSTPTHelper::myStatusInfo()); }, nullptr},
      {"emailAddress", {profile}, [] { return opt(VLSTPTHelper::emailAddress()); }, nullptr},
      {"pictureLocalPath", {profile}, [] { return opt(VLSTPTHelper::pictureLocalPath()); }, nullptr},
      {"isEnableMaskInfo", {helper}, [] { return json(VLSTPTHelper::isEnableMaskInfo()); }, false},
      {"isDLPAppMeetEnabled", {account}, [] { return json(VLSTPTHelper::isDLPAppMeetEnabled()); }, false},
      {"isDLPAppChatEnabled", {account}, [] { return json(VLSTPTHelper::isDLPAppChatEnabled()); }, false},
      {"isDLPAppEnabled", {account}, [] { return json(VLSTPTHelper::isDLPAppEnabled()); }, false},
      {"isDLPAppSMSEnabled", {account}, [] { return json(VLSTPTHelper::isDLPAppSMSEnabled()); }, false},
      {"isGovUser", {web}, [] { return json(VLSTPTHelper::isGovUser()); }, false},
      {"isDODUser", {P::WebService}, [] { return json(VLSTPTHelper::isDODUser()); }, false},
      {"isNoMeetingLicenseUser", {account}, [] { return json(VLSTPTHelper::isNoMeetingLicenseUser()); }, false},
      {"maskSensitiveInfo", {helper}, [] { return opt(VLSTPTHelper::maskSensitiveInfo("secret")); }, nullptr},
      {"formatDLPEnabledModuleString",
       {account},
       [] { return json(VLSTPTHelper::formatDLPEnabledModuleString()); },
       ""},
      {"navWebWithDefaultBrowser",
       {api},
       [] { return json(VLSTPTHelper::navWebWithDefaultBrowser(0, "https://velt.us")); },
       1},
      {"upgrade2PaidUser", {api}, [] { return json(VLSTPTHelper::upgrade2PaidUser()); }, false},
      {"signMeOutOfAllDevices", {api}, [] { return json(VLSTPTHelper::signMeOutOfAllDevices()); }, false},
      {"VeltDomain", {api}, [] { return opt(VLSTPTHelper::VeltDomain()); }, nullptr},
      {"isFeatureToggleEnabled",
       {account},
       [] { return json(VLSTPTHelper::isFeatureToggleEnabled("new_ui", "web")); },
       false},
      {"getFeatureToggleNumber",
       {account},
       [] { return json(VLSTPTHelper::getFeatureToggleNumber("limit", "web")); },
       0},
      {"isSupportMemlogQuickPaste", {messenger}, [] { return json(VLSTPTHelper::isSupportMemlogQuickPaste()); }, false},
      {"chatEnabled", {messenger}, [] { return json(VLSTChatHelper::chatEnabled()); }, false},
      // Phone.
      {"maskSensitiveInfoWithString",
       {helper},
       [] { return opt(VLSTPhoneHelper::maskSensitiveInfoWithString("secret")); },
       nullptr},
      {"isCloudPBXEnabled", {account}, [] { return json(VLSTPhoneHelper::isCloudPBXEnabled()); }, false},
      {"isCloudPBXEnabled", {P::PTHelper}, [] { return json(VLSTPhoneHelper::isCloudPBXEnabled()); }, false},
      {"VeltIQHomePageURL", {api}, [] { return opt(VLSTPhoneHelper::VeltIQHomePageURL()); }, nullptr},
      {"isWebEnableHideVeltPhoneAssistantOnIdle",
       {profile},
       [] { return json(VLSTPhoneHelper::isWebEnableHideVeltPhoneAssistantOnIdle()); },
       false},
      {"isWebLockedVeltAssistantForPhone",
       {profile},
       [] { return json(VLSTPhoneHelper::isWebLockedVeltAssistantForPhone()); },
       false},
      {"isWebEnableVeltAssistantForMeeting",
       {profile},
       [] { return json(VLSTPhoneHelper::isWebEnableVeltAssistantForMeeting()); },
       false},
      {"isWebLockedVeltAssistantForMeeting",
       {profile},
       [] { return json(VLSTPhoneHelper::isWebLockedVeltAssistantForMeeting()); },
       false},
      {"isSupportVeltAssistentForMeeting",
       {profile},
       [] { return json(VLSTPhoneHelper::isSupportVeltAssistentForMeeting()); },
       false},
      {"isWebEnableVeltAssistantForPhone",
       {profile},
       [] { return json(VLSTPhoneHelper::isWebEnableVeltAssistantForPhone()); },
       false},
      {"hasWebModifiedVeltAssistantPhoneManually",
       {profile},
       [] { return json(VLSTPhoneHelper::hasWebModifiedVeltAssistantPhoneManually()); },
       false},
      {"isBasicPowerUserEnable", {data}, [] { return json(VLSTPhoneHelper::isBasicPowerUserEnable()); }, false},
      {"isPowerUserEnable", {pbx}, [] { return json(VLSTPhoneHelper::isPowerUserEnable()); }, false},
      {"isAllowCallForMac", {data}, [] { return json(VLSTPhoneHelper::isAllowCallForMac()); }, false},
      {"isWebEnableVeltAssistant", {profile}, [] { return json(VLSTPhoneHelper::isWebEnableVeltAssistant()); }, false},
      // Clips, calendar, SDK host.
      {"isEnableVeltClipsCreateNew",
       {profile},
       [] { return json(VLSTClipHelper::isEnableVeltClipsCreateNew()); },
       false},
      {"isVeltClipsRecorderAvailable",
       {profile},
       [] { return json(VLSTClipHelper::isVeltClipsRecorderAvailable()); },
       false},
      {"isCalendarSidePanelEnabled",
       {profile},
       [] { return json(VLSTCalendarHelper::isCalendarSidePanelEnabled()); },
       false},
      {"isSupportVBWithoutLogin",
       {P::SDKService},
       [] { return json(VeltSDKSettingHelper::isSupportVBWithoutLogin()); },
       false},
      {"isSupportVBWithoutLogin",
       {P::SDKCustomize},
       [] { return json(VeltSDKSettingHelper::isSupportVBWithoutLogin()); },
       false},
  };

  for (const auto& row : rows) {
    // Taken before anything is switched off; loginType, for instance, gives 1 here and 102 further
    // down.
    json present = row.answer();
    // Keeps the later equality check meaningful: if the facade gave its fallback anyway, removing
    // the source would prove nothing. A new row whose fact was not filled in above is caught here.
    EXPECT_NE(present, row.fallback) << row.call << " answers its default even with every source present";
    // Does nothing for a row with an empty list, which is handled by the context switch just
    // below.
    for (auto source : row.missing) setPresent(source, false);
    bool contextRow = row.missing.empty();  // the settings items' source is the application context
    // The application context is not one of the PTAppSource values, so it needs its own call to be
    // taken away and put back.
    if (contextRow) plover_controls::setAppContextPresent(false);
    // An expectation and not an assertion, so that a mismatch still reaches the restoring lines
    // and the remaining rows run with a complete host.
    EXPECT_EQ(row.answer(), row.fallback) << row.call;
    // Without this the next rows would start with a source missing. Many rows share one, such as
    // AccountProfile, and their first call would already give the fallback.
    for (auto source : row.missing) setPresent(source, true);
    if (contextRow) plover_controls::setAppContextPresent(true);
  }
}

// Each step first shows the normal answer where there is one, then removes one piece. Nothing is
// put back, which works because the steps use different facades.
TEST_F(MissingSourceDefaultsTest, HostKitSourcesMissing) {
  // Search interface without the declarative engine.
  EXPECT_NE(VLSettingHelper::searchInterface(), nullptr);
  // The interface was found just before, so a null result can only come from unloading the engine.
  curlew_controls::setEngineLoaded(false);
  EXPECT_EQ(VLSettingHelper::searchInterface(), nullptr);

  // URL check without the host's URL utility: NO.
  EXPECT_TRUE(VLNetUtilsHelper::isUrlMatchCurrentEnv("https://velt.us/profile"));
  // The same URL is asked before and after, so the change from true to false is due to the missing
  // utility and not to the host name.
  tern_controls::setUrlUtilsPresent(false);
  EXPECT_FALSE(VLNetUtilsHelper::isUrlMatchCurrentEnv("https://velt.us/profile"));

  // Clips recorder without the download manager.
  facts().clipsEnabled = facts().clipsCreateAllowed = 1;
  EXPECT_TRUE(VLSTClipHelper::isEnableVeltClipsCreateNew());
  // Creating clips is allowed, as the line before shows, yet the recorder also needs component
  // paths, and this test registers no VLOndemandProtocol to supply them.
  EXPECT_FALSE(VLSTClipHelper::isVeltClipsRecorderAvailable());

  // SDK-host store missing.
  VLRouterCenter::shared().removeSingletonForProtocol<IVeltSDKMemoryHelper>();
  // With the store gone there is no custom URL and no request to hide the button, the same answers
  // as for a key that was not set.
  EXPECT_FALSE(VeltSDKSettingHelper::getSDKCustomVBLearnMoreURL().has_value());
  EXPECT_FALSE(VeltSDKSettingHelper::shouldHideLearnMoreBtn(21));
  std::string title = "Learn more";
  // The title is an in-out argument that is rewritten only when the button is to be hidden, so
  // here the caller's text has to survive unchanged.
  VeltSDKSettingHelper::hideLearnMoreBtn(21, &title);
  EXPECT_EQ(title, "Learn more");
}
