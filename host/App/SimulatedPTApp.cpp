// The simulated main application: its API, services and router singletons,
// answering the facts and presence set through PTAppControls.h.

#include <memory>

#include "App/EventTrackerControls.h"
#include "App/INBPTAppAPI.h"
#include "App/INBPTSettingHelper.h"
#include "App/INVQPTUserProfile.h"
#include "App/IPTAccountService.h"
#include "App/IPTAppWebService.h"
#include "App/IPTVeltConfService.h"
#include "App/IVLLoginMgr.h"
#include "App/IVLPTHelper.h"
#include "App/IVLPTUIHelper.h"
#include "App/IVeltMessenger.h"
#include "App/PTAppControls.h"
#include "App/SimulatedPTApp+Internal.h"
#include "App/VQApplication.h"
#include "App/WebServiceControls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Heron/Controls.h"
#include "Plover/PolicyStore.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTheme.h"
#include "VlPTKbCryptoNS/SimulatedKbHost.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"

using namespace vl_ptapp;

// The simulation's source files all reach their state through this one shared object, so a fact
// set in one is seen by the others.
State& vl_ptapp::state() { return *VLKitShared<State>(); }

bool vl_ptapp::present(PTAppSource source) {
  std::lock_guard lock(state().presenceMutex);
  // The set lists what is absent, so an empty set means that every source is present and a new
  // enumerator starts out present without further setup.
  return state().missing.count(source) == 0;
}

namespace {

class SimUserProfile : public INVQPTUserProfile {
 public:
  std::int32_t GetLoginType() override { return facts().loginType; }
  Str GetEmailAddress() override { return facts().email; }
  Str GetPictureLocalPath() override { return facts().picturePath; }
  Str GetDisplayName() override { return facts().displayName; }
  Str GetFirstName() override { return facts().firstName; }
  Str GetLastName() override { return facts().lastName; }
  int IsWebEnableVeltAssistant() override { return facts().webEnableAssistant; }
  int IsWebEnableHideVeltPhoneAssistantOnIdle() override { return facts().hideAssistantOnIdle; }
  int IsWebLockedVeltAssistantForPhone() override { return facts().lockedAssistantPhone; }
  int IsWebEnableVeltAssistantForMeeting() override { return facts().enableAssistantMeeting; }
  int IsWebLockedVeltAssistantForMeeting() override { return facts().lockedAssistantMeeting; }
  int IsSupportVeltAssistentForMeeting() override { return facts().supportAssistantMeeting; }
  int IsWebEnableVeltAssistantForPhone() override { return facts().enableAssistantPhone; }
  int HasWebModifiedVeltAssistantPhoneManually() override { return facts().modifiedAssistantPhoneManually; }
  int IsVeltClipsEnabled() override { return facts().clipsEnabled; }
  int IsVeltClipsCreateNewAllowed() override { return facts().clipsCreateAllowed; }
  int IsCalendarSidePanelEnabled() override { return facts().calendarSidePanel; }
  int IsNoticeTipEnabled() override { return facts().noticeTip; }
};

class SimDeepLinkHandler : public IChatDeepLinkHandler {
 public:
  void NotifyAppBridgeEvent(const AppBridgeEvent_s& event) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    // Flattens the event into one line, in the order kind, params, name, last. Kind 2 with params
    // "a", name "b" and last 0 is recorded as "{2, a, b, 0}".
    vl_recordBounded(rec.appBridgeEvents, "{" + std::to_string(event.kind) + ", " + event.params.str() + ", " +
                                              event.name.str() + ", " + std::to_string(event.last) + "}");
  }
};

class SimMessengerMode : public IVeltMessengerMode {
 public:
  std::int32_t GetMode() override { return facts().messengerMode; }
};

class SimMessengerMyself : public IVeltMessengerBuddy {
 public:
  Str GetJid() override { return facts().myJid; }
  // Reads the same fact as SimMessenger::GetMyStatusInfo, so the two answers agree.
  Str GetSignature() override { return facts().myStatus; }
};

class SimMessenger : public IVeltMessenger {
 public:
  // Presence of the mode object is a fact and not a PTAppSource, so setPTAppSourcePresent has no
  // effect on it and resetting the facts restores it.
  IVeltMessengerMode* GetModeObject() override { return facts().messengerModePresent ? &mode_ : nullptr; }
  std::int32_t GetChatOptionValue() override { return facts().chatOptionValue; }
  std::int32_t IsChatTabRestricted() override { return facts().chatTabRestricted; }
  std::int32_t IsNewChatDropdownEnabled() override { return facts().newChatDropdown; }
  Str GetMyStatusInfo() override { return facts().myStatus; }
  IVeltMessengerBuddy* GetMyself() override { return ifPresent(PTAppSource::MessengerMyself, &myself_); }
  bool IsSupportMemlogQuickPaste() override { return facts().memlogQuickPaste; }
  IChatDeepLinkHandler* GetChatDeepLinkHandler() override { return ifPresent(PTAppSource::DeepLinkHandler, &link_); }
  // The list crosses into messengerGetMyDeviceList as void*, so the compiler cannot check its type
  // there. A change to the element type has to be made on both sides. SignOutDevice passes its
  // request the same way.
  bool GetMyDeviceList(std::vector<vDeviceInfo>* devices) override { return messengerGetMyDeviceList(devices); }
  bool RefreshMyDeviceList() override { return messengerRefreshMyDeviceList(); }
  bool SignOutDevice(const vDeviceSignOutRequest* request) override { return messengerSignOutDevice(request); }

 private:
  SimDeepLinkHandler link_;
  SimMessengerMode mode_;
  SimMessengerMyself myself_;
};

class SimSettingHelper : public INBPTSettingHelper {
 public:
  bool IsEnableMaskInfo() override { return facts().maskInfoEnabled; }
  // Keeps the first character and stars the rest.
  Str MaskSensitiveInfo(const char* utf8Text) override {
    // A null pointer is treated as empty text, since constructing a std::string from null is
    // undefined.
    std::string text = utf8Text ? utf8Text : "";
    // "anna" becomes "a***". The size test keeps begin() + 1 within the string when the text is
    // empty; a single character comes back unchanged.
    if (text.size() > 1) std::fill(text.begin() + 1, text.end(), '*');
    return text;
  }
  // The minutes the chat page writes to the policy store read back.
  std::int32_t GetGoIdleInMinutes() override {
    constexpr vpref::vPolicyId kGoIdleMinutesPolicy = 481;
    std::int32_t minutes = facts().goIdleInMinutes;
    // minutes enters the query holding the fact and is passed by reference. The query's result is
    // not examined, so the fact is what comes back whenever the query leaves the variable alone.
    Bsk::QueryInt32PolicyValueFromMemory(kGoIdleMinutesPolicy, minutes);
    return minutes;
  }
};

class SimAppAPI : public INBPTAppAPI {
 public:
  // This accessor and the next two skip the presence check. SimPTHelper uses them to hand out the
  // same objects and applies the check itself, so marking AppApi missing does not also hide the
  // messenger, profile or setting helper there.
  SimMessenger* messenger() { return &messenger_; }
  SimUserProfile* userProfile() { return &profile_; }
  SimSettingHelper* settingHelper() { return &helper_; }
  IPTServiceMgr* GetServiceMgr() override { return ifPresent(PTAppSource::ServiceMgr, serviceMgr()); }
  IVeltMessenger* GetVeltMessenger() override { return ifPresent(PTAppSource::Messenger, &messenger_); }
  INVQPTUserProfile* GetUserProfile() override { return ifPresent(PTAppSource::UserProfile, &profile_); }
  INBPTSettingHelper* GetPTSettingHelper() override { return ifPresent(PTAppSource::SettingHelper, &helper_); }
  NotificationSettingMgr* GetNotificationSettingMgr(int kind) override {
    // Only kind -1 names the manager; any other kind gives null even when the source is present.
    return kind == -1 ? ifPresent(PTAppSource::NotificationSettingMgr, notificationSettingMgr()) : nullptr;
  }
  INBWebServiceAPI* GetWebServiceAPI() override {
    return ifPresent(PTAppSource::NBWebService, app_controls::simulatedWebService());
  }
  bool IsUseDisplayNameStyle() override { return facts().useDisplayNameStyle; }
  int AllowMultiDeviceLogin() override { return facts().allowMultiDeviceLogin; }
  int IsVideoVirtualBkgndEnabled() override { return facts().videoVirtualBkgndEnabled; }
  std::int32_t NavWebWithDefaultBrowser(std::int32_t kind, const char* utf8Url) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    // A null address is recorded as an empty string. The call is recorded whatever navWebResult
    // says, so a simulated failure still shows in navWebCalls().
    rec.navWebs.emplace_back(kind, utf8Url ? utf8Url : "");
    return facts().navWebResult;
  }
  int Upgrade2PaidUser() override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    // Counts attempts, not successes: the number rises even when upgradeResult reports a failure.
    // SignMeOutOfAllDevices counts the same way.
    ++rec.upgrades;
    return facts().upgradeResult;
  }
  int SignMeOutOfAllDevices() override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    ++rec.signOutAlls;
    return facts().signOutAllResult;
  }
  // Kind 0 returns the domain fact, and other kinds return an empty string.
  Str GetVeltDomain(int kind) override { return kind == 0 ? Str(facts().veltDomain) : Str(); }
  Str GetVeltIQHomePageURL() override { return facts().veltIQHomePageURL; }
  Str GetActiveMeetingHostID() override { return facts().activeMeetingHostID; }
  void RefreshDataItems(const Str& first, const Str& item) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    vl_recordBounded(rec.refreshes, first.str(), item.str());
  }
  std::int32_t LoadKbCryptoBundle(const Str& path) override { return kb_sim::loadCryptoBundle(path.str()); }
  std::int32_t IsKbServiceInitialized() override { return kb_sim::isServiceInitialized(); }
  void StartKbService() override { kb_sim::startService(); }
  VlPTKbCryptoNS::IVlKbService* GetKbService() override { return kb_sim::service(); }
  void GetKbInitParam(VlPTKbCryptoNS::VlKbInitParam& param) override {
    const auto& s = facts().kbInitStrings;
    // The strings map by position, s[0] to text1 up to s[4] to text5, so reordering kbInitStrings
    // changes which parameter receives which text.
    param.text1 = s[0];
    param.text2 = s[1];
    param.text3 = s[2];
    param.text4 = s[3];
    param.text5 = s[4];
  }
  void LaunchEscrowService() override { kb_sim::launchEscrowService(); }
  Str GetComputerName() override { return facts().computerName; }

 private:
  // Held by value, so the pointers given out by the getters stay valid as long as this API object
  // does.
  SimMessenger messenger_;
  SimUserProfile profile_;
  SimSettingHelper helper_;
};

class SimPTHelper : public NSObject, public IVLPTHelper {
 public:
  INBPTAppAPI* getPTAppApi() override { return ifPresent(PTAppSource::AppApi, &api_); }
  // Returns the API without asking about AppApi. The interface registry uses it and has its own
  // source, RegistryApi, so the API can be hidden from getPTAppApi() and remain in the registry,
  // or the reverse.
  INBPTAppAPI* api() { return &api_; }
  CPTServicePtr<IPTAccountService> PTAccountService() override {
    // A missing service gives an empty CPTServicePtr. The check is needed here because
    // accountService() does not make one. When present, it is the same object that service number
    // 4 returns.
    if (!present(PTAppSource::AccountService)) return {};
    return CPTServicePtr<IPTAccountService>(accountService());
  }
  CPTServicePtr<IPTVeltConfService> PTAppConfService() override {
    if (!present(PTAppSource::ConfService)) return {};
    return CPTServicePtr<IPTVeltConfService>(confService());
  }
  // The same objects the API hands out, missing with the same sources.
  CPTServicePtr<IPTAppWebService> PTAppWebService() override {
    if (!present(PTAppSource::WebService)) return {};
    return CPTServicePtr<IPTAppWebService>(webService());
  }
  INBWebServiceAPI* getWebServiceApi() override {
    return ifPresent(PTAppSource::NBWebService, app_controls::simulatedWebService());
  }
  IVeltMessenger* getMessenger() override { return ifPresent(PTAppSource::Messenger, api_.messenger()); }
  INBPTSettingHelper* getSettingHelper() override {
    return ifPresent(PTAppSource::SettingHelper, api_.settingHelper());
  }
  INVQPTUserProfile* getUserProfile() override { return ifPresent(PTAppSource::UserProfile, api_.userProfile()); }
  IPTEventTrackerService* PTEventTrackerService() override {
    return ifPresent(PTAppSource::EventTrackerService, app_controls::simulatedEventTrackerService());
  }

 private:
  SimAppAPI api_;
};

class SimLoginMgr : public NSObject, public IVLLoginMgr {
 public:
  bool isLogin() override { return facts().loggedIn; }
};

class SimPTUIHelper : public NSObject, public IVLPTUIHelper {
 public:
  bool isInMeeting() override { return facts().inMeeting; }
  // Only counts the request; the process keeps running, and applicationRestarts() reads the number
  // back.
  void restartTheApplication() override { ++state().restarts; }
  void uploadAvatar(std::shared_ptr<NSImage> image) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    vl_recordBounded(rec.uploadedAvatars, std::move(image));
  }
  bool setUserWorkLocation(std::int64_t location, std::string* requestId) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    vl_recordBounded(rec.workLocations, location);
    // The id is made from the record's size after this location was added, so the first call after
    // a reset gives "work-location-1". A caller may pass null when it does not need the id. The
    // lock covers both steps, so no other call's entry can come between them.
    if (requestId) *requestId = "work-location-" + std::to_string(rec.workLocations.size());
    return true;
  }
  std::optional<std::string> VeltDomain() override { return facts().veltDomain; }
  std::optional<std::string> getVeltDisplayingVersionNumber() override { return facts().displayVersion; }
  void showAboutView() override { ++state().aboutViews; }
  bool isCoBrandEnable() override { return facts().coBrandEnabled; }
  // The fact is an integer here and in SimWebServiceAPI::IsGovUser, which returns it unchanged;
  // this interface wants a bool, so any nonzero value counts as true.
  bool isGovUser() override { return facts().govUser != 0; }
  bool isFeedbackOff() override { return facts().feedbackOff; }
  bool disableReportProblemGPO() override { return facts().disableReportProblem; }
  bool isEnableSurveyFeedback() override { return facts().surveyFeedback; }
};

// Must be the shared helper and not a new one: the registry is given a raw pointer to the API
// inside it, which stays valid only while the helper lives.
std::shared_ptr<SimPTHelper> ptHelper() { return VLKitShared<SimPTHelper>(); }

constexpr const char* kPTAppModule = "com.veltus.module.PTApp";
constexpr const char* kPTAppApiInterface = "veltus.class.INBPTAppAPI";
constexpr const char* kWebServiceModule = "com.Nimbrel.module.WebService";
constexpr const char* kWebServiceInterface = "veltus.class.INBWebServiceAPI";

// Brings the registry or router into line with the presence set for one source. It asks present(),
// which locks presenceMutex, so it must be called without that mutex held.
void applyRouterPresence(PTAppSource source) {
  auto& router = VLRouterCenter::shared();
  bool on = present(source);
  switch (source) {
    case PTAppSource::RegistryApi:
      if (on)
        heron_controls::registerInterface(kPTAppModule, kPTAppApiInterface, ptHelper()->api());
      else
        heron_controls::unregisterInterface(kPTAppModule, kPTAppApiInterface);
      break;
    case PTAppSource::RegistryWebService:
      if (on)
        heron_controls::registerInterface(kWebServiceModule, kWebServiceInterface, app_controls::simulatedWebService());
      else
        heron_controls::unregisterInterface(kWebServiceModule, kWebServiceInterface);
      break;
    case PTAppSource::PTHelper:
      if (on)
        router.registerSingletonForProtocol<IVLPTHelper>(ptHelper());
      else
        router.removeSingletonForProtocol<IVLPTHelper>();
      break;
    case PTAppSource::LoginMgr:
      // A new object at each registration is enough because SimLoginMgr has no fields and reads
      // the shared facts. The same holds for SimPTUIHelper below.
      if (on)
        router.registerSingletonForProtocol<IVLLoginMgr>(std::make_shared<SimLoginMgr>());
      else
        router.removeSingletonForProtocol<IVLLoginMgr>();
      break;
    case PTAppSource::PTUIHelper:
      if (on)
        router.registerSingletonForProtocol<IVLPTUIHelper>(std::make_shared<SimPTUIHelper>());
      else
        router.removeSingletonForProtocol<IVLPTUIHelper>();
      break;
    // The remaining sources have no registration to change; present() or ifPresent() is asked
    // about them at the time of each call.
    default:
      break;
  }
}

}  // namespace

bool VQApplication::isRunAsStandaloneMeeting() { return facts().runAsStandaloneMeeting; }
bool VQApplication::isRunAsVeltApp() { return facts().runAsVeltApp; }
// The user's choice wins over the darkMode fact, but only while supportUserAppearance is set. With
// darkMode true and userAppearance 1 the answer is false; clear supportUserAppearance and it is
// true. A userAppearance other than 1 or 2 falls through to darkMode.
bool VQApplication::isDarkMode() {
  constexpr long kLight = 1, kDark = 2;
  if (facts().supportUserAppearance && facts().userAppearance == kDark) return true;
  if (facts().supportUserAppearance && facts().userAppearance == kLight) return false;
  return facts().darkMode;
}
bool VQApplication::vl_isMultiProcessMeetingEnabled() { return facts().multiProcessMeetingEnabled; }
bool VQApplication::isSupportUserAppearance() { return facts().supportUserAppearance; }
long VQApplication::userAppearance() { return facts().userAppearance; }
void VQApplication::setUserAppearance(long appearance) { facts().userAppearance = appearance; }
long VQApplication::fontSizeRate() { return facts().fontSizeRate; }
long VQApplication::lastFontSizeRate() { return facts().lastFontSizeRate; }
void VQApplication::setFontSizeRate(long rate) {
  // The old rate is saved before it is overwritten: going from 100 to 120 leaves lastFontSizeRate
  // at 100. Setting 120 again makes both 120 and still posts the notification.
  facts().lastFontSizeRate = facts().fontSizeRate;
  facts().fontSizeRate = rate;
  // Posted last so that an observer reading the rates from its handler sees the new pair.
  NSNotificationCenter::defaultCenter().postNotificationName(kVLFontSizeChangedKey);
}

std::shared_ptr<VLTheme> VQApplication::vlTheme() {
  // The theme is kept among the recordings, so their mutex guards it, and resetSimulatedPTApp
  // clears it to null.
  std::lock_guard lock(state().rec.mutex);
  return state().rec.vlTheme;
}

void VQApplication::setVlTheme(std::shared_ptr<VLTheme> theme) {
  std::lock_guard lock(state().rec.mutex);
  state().rec.vlTheme = std::move(theme);
}

namespace app_controls {

// Covers the sources that have a case of their own in applyRouterPresence; a case added there
// needs a line here too. It follows the current presence, so a source marked missing beforehand is
// unregistered, not registered. resetSimulatedPTApp empties the missing set without calling
// applyRouterPresence itself, so run this after a reset to put removed registrations back.
void installSimulatedPTApp() {
  applyRouterPresence(PTAppSource::RegistryApi);
  applyRouterPresence(PTAppSource::RegistryWebService);
  applyRouterPresence(PTAppSource::PTHelper);
  applyRouterPresence(PTAppSource::LoginMgr);
  applyRouterPresence(PTAppSource::PTUIHelper);
}

void setPTAppSourcePresent(PTAppSource source, bool on) {
  {
    // The inner block releases the mutex before applyRouterPresence runs, because that function
    // locks it again through present(). Keeping it held would deadlock.
    std::lock_guard lock(state().presenceMutex);
    if (on)
      state().missing.erase(source);
    else
      state().missing.insert(source);
  }
  // Has to follow the change to the set, since it reads the new presence from there. For sources
  // without a registration it does nothing, and the next call sees the change.
  applyRouterPresence(source);
}

}  // namespace app_controls
