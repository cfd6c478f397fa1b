// The simulated main application: its API, services and router singletons,
// answering the facts and presence set through PTAppControls.h.

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>

#include "App/INBPTAppAPI.h"
#include "App/INBPTSettingHelper.h"
#include "App/INVQPTUserProfile.h"
#include "App/IPTAccountService.h"
#include "App/IPTAppWebService.h"
#include "App/IPTAppWebServiceSink.h"
#include "App/IPTPhoneService.h"
#include "App/IPTSDKCustomize.h"
#include "App/IPTServiceMgr.h"
#include "App/IPTVeltConfService.h"
#include "App/IVLLoginMgr.h"
#include "App/IVLPTHelper.h"
#include "App/IVLPTUIHelper.h"
#include "App/IVeltMessenger.h"
#include "App/NotificationSettingMgr.h"
#include "App/PTAppControls.h"
#include "App/PhoneHostControls.h"
#include "App/VQApplication.h"
#include "App/WebServiceControls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"
#include "Heron/Controls.h"
#include "Plover/FeatureToggle.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTheme.h"
#include "VlPTKbCryptoNS/SimulatedKbHost.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"

using app_controls::PTAppSource;
using Str = Bsk::CStringT<char>;

namespace {

struct Recordings {
  std::mutex mutex;
  std::vector<IPTAppWebServiceSink*> sinks;
  int registerCount = 0;
  std::vector<std::vector<std::string>> refreshes;
  std::vector<std::pair<std::vector<std::string>, std::string>> webRequests;
  std::vector<std::pair<std::int32_t, std::string>> navWebs;
  std::vector<std::array<std::string, 7>> phoneLogs;
  std::vector<bool> signatureDeletions;
  int upgrades = 0;
  int signOutAlls = 0;
  std::shared_ptr<VLTheme> vlTheme;
  std::vector<std::string> appBridgeEvents;
};

struct State {
  app_controls::PTAppFacts facts;
  app_controls::NotificationSettingFacts notify;
  std::mutex presenceMutex;
  std::set<PTAppSource> missing;
  Recordings rec;
};

State& state() {
  static State* s = new State();
  return *s;
}

app_controls::PTAppFacts& facts() { return state().facts; }

bool present(PTAppSource source) {
  std::lock_guard lock(state().presenceMutex);
  return state().missing.count(source) == 0;
}

template <class T>
T* ifPresent(PTAppSource source, T* object) {
  return present(source) ? object : nullptr;
}

class SimAccountProfile : public IPTAccountProfile {
 public:
  int CanUpgrade() override { return facts().canUpgrade; }
  Str GetUserID() override { return facts().userID; }
  int IsPaidUser(int kind) override { return kind == 1 ? facts().paidUser : 0; }
  int IsDLPAppMeetEnabled() override { return facts().dlpMeet; }
  int IsDLPAppChatEnabled() override { return facts().dlpChat; }
  int IsDLPAppEnabled() override { return facts().dlpApp; }
  int IsDLPAppSMSEnabled() override { return facts().dlpSMS; }
  int IsNoMeetingLicenseUser() override { return facts().noMeetingLicense; }
  int IsCloudPBXEnabled() override { return facts().cloudPBX; }
  int IsSwitchThemeDisabled() override { return facts().switchThemeDisabled; }
  int IsIMEnabled() override { return facts().imEnabled; }
  int IsVendorPBXIntegrationEnabled() override { return app_controls::vendorPBXIntegrationCheck(); }
  int IsSIPIntegrationEnabled() override { return app_controls::sipIntegrationCheck(); }
  EscrowSettingInfo_s GetEscrowSettingInfo() override {
    return {facts().escrowEnabled, facts().escrowApprovalContact, facts().escrowRecoveryContact,
            facts().escrowAllowUserBackupKey};
  }
  // The account's toggles are the host's feature toggles.
  std::optional<Str> QueryFeatureToggle(const char* toggleName, const char* serviceName) override {
    std::string value;
    if (!Bsk::QueryFeatureToggle(serviceName, toggleName, value)) return std::nullopt;
    return Str(value);
  }
};

class SimConfConfig : public IPTVeltConfConfig {
 public:
  int IsMultiJoinSubProcess() override { return facts().multiJoinSubProcess; }
  int CanAccessVeltWebService() override { return facts().canAccessWebService; }
  bool IsHideRecordingSetting() override { return facts().hideRecording; }
  int GetMeetingState() override { return facts().meetingState; }
};

class SimWebServiceAPI : public IPTAppWebServiceAPI {
 public:
  void RegisterSink(IPTAppWebServiceSink* sink) override {
    if (!sink) return;
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    ++rec.registerCount;
    if (std::find(rec.sinks.begin(), rec.sinks.end(), sink) == rec.sinks.end()) rec.sinks.push_back(sink);
  }
  void UnregisterSink(IPTAppWebServiceSink* sink) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    rec.sinks.erase(std::remove(rec.sinks.begin(), rec.sinks.end(), sink), rec.sinks.end());
  }
  int IsGovUser() override { return facts().govUser; }
  int IsDODUser() override { return facts().dodUser; }
  void RequestDataItems(const std::vector<Str>& items, const Str& requestId) override {
    std::vector<std::string> names;
    for (auto& i : items) names.push_back(i.str());
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    vl_recordBounded(rec.webRequests, std::move(names), requestId.str());
  }
  Str GetWebAccessToken() override { return facts().webAccessToken; }
  Str GetWebHostAddress() override { return facts().webHostAddress; }
};

class SimPBXDataService : public IPBXDataService {
 public:
  PBXCapabilityRecord GetCapability() override {
    PBXCapabilityRecord record;
    for (int i = 0; i < 4; ++i) record.words[i] = facts().phoneCapability[i];
    return record;
  }
  PBXAccountOptions GetAccountOptions() override {
    PBXAccountOptions options;
    for (int i = 0; i < 2; ++i) options.words[i] = facts().phoneAccountOptions[i];
    return options;
  }
};

class SimPBXModule : public IPBXModule {
 public:
  IPBXDataService* GetDataService() override { return ifPresent(PTAppSource::PBXDataService, &data_); }
  void Log(const Str& platform, const Str& business, const Str& businessID, const Str& level, const Str& message,
           const Str& nonPiiData, const Str& piiData) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    vl_recordBounded(rec.phoneLogs, decltype(rec.phoneLogs)::value_type{platform.str(), business.str(),
                                                                        businessID.str(), level.str(), message.str(),
                                                                        nonPiiData.str(), piiData.str()});
  }
  void NotifyPersonalizedAudioSignatureDeleted(bool manual) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    rec.signatureDeletions.push_back(manual);
  }
  IPBXCallModule* GetPBXCallModule() override { return app_controls::simulatedPBXCallModule(); }
  IPhoneIntegrationModule* GetVendorPBXIntegrationModule() override { return app_controls::simulatedVendorPBXModule(); }
  IPhoneIntegrationModule* GetSIPIntegrationModule() override { return app_controls::simulatedSIPIntegrationModule(); }

 private:
  SimPBXDataService data_;
};

class SimSDKCustomize : public IPTSDKCustomize {
 public:
  void GetCustomizeInfo(PTSDKCustomizeInfo& info) override { info.enableVBWithoutLogin = facts().vbWithoutLogin; }
};

// One service with one numbered interface.
class SimService : public IPTService {
 public:
  SimService(int interfaceNumber, IPTServiceInterface* iface, PTAppSource ifaceSource)
      : number_(interfaceNumber), iface_(iface), source_(ifaceSource) {}
  IPTServiceInterface* QueryInterface(int interfaceNumber) override {
    return interfaceNumber == number_ ? ifPresent(source_, iface_) : nullptr;
  }

 private:
  int number_;
  IPTServiceInterface* iface_;
  PTAppSource source_;
};

struct Services {
  SimAccountProfile profile;
  SimConfConfig conf;
  SimWebServiceAPI web;
  SimPBXModule pbx;
  SimSDKCustomize sdk;
  std::shared_ptr<IPTService> account = std::make_shared<SimService>(5, &profile, PTAppSource::AccountProfile);
  std::shared_ptr<IPTService> confService = std::make_shared<SimService>(34, &conf, PTAppSource::ConfConfig);
  std::shared_ptr<IPTService> webService = std::make_shared<SimService>(2, &web, PTAppSource::WebServiceAPI);
  std::shared_ptr<IPTService> phone = std::make_shared<SimService>(16, &pbx, PTAppSource::PBXModule);
  std::shared_ptr<IPTService> sdkService = std::make_shared<SimService>(23, &sdk, PTAppSource::SDKCustomize);
};

Services& services() {
  static Services* s = new Services();
  return *s;
}

class SimServiceMgr : public IPTServiceMgr {
 public:
  std::shared_ptr<IPTService> GetService(int serviceNumber) override {
    auto& s = services();
    switch (serviceNumber) {
      case 1: return present(PTAppSource::WebService) ? s.webService : nullptr;
      case 4: return present(PTAppSource::AccountService) ? s.account : nullptr;
      case 14: return present(PTAppSource::PhoneService) ? s.phone : nullptr;
      case 20: return present(PTAppSource::SDKService) ? s.sdkService : nullptr;
      case 29: return present(PTAppSource::ConfService) ? s.confService : nullptr;
      default: return nullptr;
    }
  }
};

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
};

class SimDeepLinkHandler : public IChatDeepLinkHandler {
 public:
  void NotifyAppBridgeEvent(const AppBridgeEvent_s& event) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    vl_recordBounded(rec.appBridgeEvents, "{" + std::to_string(event.kind) + ", " + event.params.str() + ", " +
                                              event.name.str() + ", " + std::to_string(event.last) + "}");
  }
};

class SimMessengerMode : public IVeltMessengerMode {
 public:
  std::int32_t GetMode() override { return facts().messengerMode; }
};

class SimMessenger : public IVeltMessenger {
 public:
  IVeltMessengerMode* GetModeObject() override { return facts().messengerModePresent ? &mode_ : nullptr; }
  std::int32_t GetChatOptionValue() override { return facts().chatOptionValue; }
  std::int32_t IsChatTabRestricted() override { return facts().chatTabRestricted; }
  std::int32_t IsNewChatDropdownEnabled() override { return facts().newChatDropdown; }
  Str GetMyStatusInfo() override { return facts().myStatus; }
  bool IsSupportMemlogQuickPaste() override { return facts().memlogQuickPaste; }
  IChatDeepLinkHandler* GetChatDeepLinkHandler() override { return ifPresent(PTAppSource::DeepLinkHandler, &link_); }

 private:
  SimDeepLinkHandler link_;
  SimMessengerMode mode_;
};

class SimSettingHelper : public INBPTSettingHelper {
 public:
  bool IsEnableMaskInfo() override { return facts().maskInfoEnabled; }
  // Keeps the first character and stars the rest.
  Str MaskSensitiveInfo(const char* utf8Text) override {
    std::string text = utf8Text ? utf8Text : "";
    if (text.size() > 1) std::fill(text.begin() + 1, text.end(), '*');
    return text;
  }
  std::int32_t GetGoIdleInMinutes() override { return facts().goIdleInMinutes; }
};

// A real store of options; main thread only, as the settings pages use it.
class SimNotificationSettingMgr : public NotificationSettingMgr {
 public:
  std::int32_t GetOption(NotificationSettingOption& option) override {
    auto& store = state().notify;
    auto it = store.options.find(option.type);
    if (store.queriesFail || it == store.options.end()) return 0;
    option.value = it->second.value;
    option.hintLineMode = it->second.hintLineMode;
    option.privateUnreadBadge = it->second.privateUnreadBadge;
    option.cmcUnreadCount = it->second.cmcUnreadCount;
    option.receiveMode = it->second.receiveMode;
    option.receiveSubMode = it->second.receiveSubMode;
    return 1;
  }
  std::int32_t SetSidebarOption(std::int32_t& type, std::int32_t& value) override {
    auto& store = state().notify;
    if (store.sidebarWriteResult) store.sidebar[type].value = value;
    return store.sidebarWriteResult;
  }
  std::int32_t GetSidebarOption(std::int32_t& type, std::int32_t& mandatory) override {
    auto& sidebar = state().notify.sidebar;
    auto it = sidebar.find(type);
    if (it == sidebar.end()) return 0;
    mandatory = it->second.mandatory;
    return it->second.value;
  }
  std::int32_t SetHintLine(std::int32_t mode) override {
    if (mode != 1 && mode != 2) return 0;
    state().notify.options[3].hintLineMode = mode;
    return 1;
  }
  void SetPrivateUnreadBadge(bool show) override { state().notify.options[5].privateUnreadBadge = show; }
  std::int32_t SetCMCUnreadCount(bool show) override {
    state().notify.options[6].cmcUnreadCount = show;
    return 1;
  }
  std::int32_t GetInCallMute(std::int32_t& value, std::int32_t) override {
    if (state().notify.inCallMuteReadFails) return 0;
    value = state().notify.inCallMute;
    return 1;
  }
  std::int32_t SetInCallMute(std::int32_t& value) override {
    state().notify.inCallMute = value;
    return 1;
  }
};

class SimAppAPI : public INBPTAppAPI {
 public:
  IPTServiceMgr* GetServiceMgr() override { return ifPresent(PTAppSource::ServiceMgr, &mgr_); }
  IVeltMessenger* GetVeltMessenger() override { return ifPresent(PTAppSource::Messenger, &messenger_); }
  INVQPTUserProfile* GetUserProfile() override { return ifPresent(PTAppSource::UserProfile, &profile_); }
  INBPTSettingHelper* GetPTSettingHelper() override { return ifPresent(PTAppSource::SettingHelper, &helper_); }
  NotificationSettingMgr* GetNotificationSettingMgr(int kind) override {
    return kind == -1 ? ifPresent(PTAppSource::NotificationSettingMgr, &notify_) : nullptr;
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
    rec.navWebs.emplace_back(kind, utf8Url ? utf8Url : "");
    return facts().navWebResult;
  }
  int Upgrade2PaidUser() override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    ++rec.upgrades;
    return facts().upgradeResult;
  }
  int SignMeOutOfAllDevices() override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    ++rec.signOutAlls;
    return facts().signOutAllResult;
  }
  Str GetVeltDomain(int kind) override { return kind == 0 ? Str(facts().veltDomain) : Str(); }
  Str GetVeltIQHomePageURL() override { return facts().veltIQHomePageURL; }
  Str GetActiveMeetingHostID() override { return facts().activeMeetingHostID; }
  void RefreshDataItems(const std::vector<Str>& items) override {
    std::vector<std::string> names;
    for (auto& i : items) names.push_back(i.str());
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    rec.refreshes.push_back(std::move(names));
  }
  std::int32_t LoadKbCryptoBundle(const Str& path) override { return kb_sim::loadCryptoBundle(path.str()); }
  std::int32_t IsKbServiceInitialized() override { return kb_sim::isServiceInitialized(); }
  void StartKbService() override { kb_sim::startService(); }
  VlPTKbCryptoNS::IVlKbService* GetKbService() override { return kb_sim::service(); }
  void GetKbInitParam(VlPTKbCryptoNS::VlKbInitParam& param) override {
    const auto& s = facts().kbInitStrings;
    param.text1 = s[0];
    param.text2 = s[1];
    param.text3 = s[2];
    param.text4 = s[3];
    param.text5 = s[4];
  }
  void LaunchEscrowService() override { kb_sim::launchEscrowService(); }
  Str GetComputerName() override { return facts().computerName; }

 private:
  SimServiceMgr mgr_;
  SimMessenger messenger_;
  SimUserProfile profile_;
  SimSettingHelper helper_;
  SimNotificationSettingMgr notify_;
};

class SimPTHelper : public NSObject, public IVLPTHelper {
 public:
  INBPTAppAPI* getPTAppApi() override { return ifPresent(PTAppSource::AppApi, &api_); }
  INBPTAppAPI* api() { return &api_; }
  CPTServicePtr<IPTAccountService> PTAccountService() override {
    if (!present(PTAppSource::AccountService)) return {};
    return CPTServicePtr<IPTAccountService>(services().account);
  }
  CPTServicePtr<IPTVeltConfService> PTAppConfService() override {
    if (!present(PTAppSource::ConfService)) return {};
    return CPTServicePtr<IPTVeltConfService>(services().confService);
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
};

std::shared_ptr<SimPTHelper> ptHelper() {
  static auto* helper = new std::shared_ptr<SimPTHelper>(std::make_shared<SimPTHelper>());
  return *helper;
}

constexpr const char* kPTAppModule = "com.veltus.module.PTApp";
constexpr const char* kPTAppApiInterface = "veltus.class.INBPTAppAPI";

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
    case PTAppSource::PTHelper:
      if (on)
        router.registerSingletonForProtocol<IVLPTHelper>(ptHelper());
      else
        router.removeSingletonForProtocol<IVLPTHelper>();
      break;
    case PTAppSource::LoginMgr:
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
    default:
      break;
  }
}

}  // namespace

bool VQApplication::isRunAsStandaloneMeeting() { return facts().runAsStandaloneMeeting; }
bool VQApplication::isRunAsVeltApp() { return facts().runAsVeltApp; }
bool VQApplication::isDarkMode() { return facts().darkMode; }
bool VQApplication::vl_isMultiProcessMeetingEnabled() { return facts().multiProcessMeetingEnabled; }
bool VQApplication::isSupportUserAppearance() { return facts().supportUserAppearance; }
long VQApplication::userAppearance() { return facts().userAppearance; }
void VQApplication::setUserAppearance(long appearance) { facts().userAppearance = appearance; }
long VQApplication::fontSizeRate() { return facts().fontSizeRate; }
long VQApplication::lastFontSizeRate() { return facts().lastFontSizeRate; }
void VQApplication::setFontSizeRate(long rate) {
  facts().lastFontSizeRate = facts().fontSizeRate;
  facts().fontSizeRate = rate;
  NSNotificationCenter::defaultCenter().postNotificationName(kVLFontSizeChangedKey);
}

std::shared_ptr<VLTheme> VQApplication::vlTheme() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.vlTheme;
}

void VQApplication::setVlTheme(std::shared_ptr<VLTheme> theme) {
  std::lock_guard lock(state().rec.mutex);
  state().rec.vlTheme = std::move(theme);
}

namespace app_controls {

void installSimulatedPTApp() {
  applyRouterPresence(PTAppSource::RegistryApi);
  applyRouterPresence(PTAppSource::PTHelper);
  applyRouterPresence(PTAppSource::LoginMgr);
  applyRouterPresence(PTAppSource::PTUIHelper);
}

PTAppFacts& ptAppFacts() { return facts(); }

void setPTAppSourcePresent(PTAppSource source, bool on) {
  {
    std::lock_guard lock(state().presenceMutex);
    if (on)
      state().missing.erase(source);
    else
      state().missing.insert(source);
  }
  applyRouterPresence(source);
}

NotificationSettingFacts& notificationSettings() { return state().notify; }

std::vector<std::string> appBridgeEvents() {
  auto& rec = state().rec;
  std::lock_guard lock(rec.mutex);
  return rec.appBridgeEvents;
}

void resetSimulatedPTApp() {
  facts() = PTAppFacts();
  state().notify = NotificationSettingFacts();
  resetSimulatedWebService();
  {
    std::lock_guard lock(state().presenceMutex);
    state().missing.clear();
  }
  auto& rec = state().rec;
  std::lock_guard lock(rec.mutex);
  rec.sinks.clear();
  rec.registerCount = 0;
  rec.refreshes.clear();
  rec.appBridgeEvents.clear();
  rec.webRequests.clear();
  rec.navWebs.clear();
  rec.phoneLogs.clear();
  rec.signatureDeletions.clear();
  rec.upgrades = 0;
  rec.signOutAlls = 0;
  rec.vlTheme.reset();
}

void signIn(const std::string& firstName, const std::string& lastName) {
  facts().loggedIn = true;
  facts().firstName = firstName;
  facts().lastName = lastName;
}

void signOut() { facts().loggedIn = false; }
void setInMeeting(bool inMeeting) { facts().inMeeting = inMeeting; }

void setAccountFacts(bool paidUser, bool canUpgrade, bool canAccessWebService) {
  facts().paidUser = paidUser;
  facts().canUpgrade = canUpgrade;
  facts().canAccessWebService = canAccessWebService;
}

std::vector<IPTAppWebServiceSink*> webServiceSinks() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.sinks;
}
int webServiceRegisterCount() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.registerCount;
}
std::vector<std::vector<std::string>> refreshDataItemsCalls() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.refreshes;
}
std::vector<std::pair<std::vector<std::string>, std::string>> webDataRequests() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.webRequests;
}
std::vector<std::pair<std::int32_t, std::string>> navWebCalls() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.navWebs;
}
std::vector<std::array<std::string, 7>> phoneLogRecords() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.phoneLogs;
}
int upgradeCalls() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.upgrades;
}
std::vector<bool> personalizedSignatureDeletions() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.signatureDeletions;
}
int signOutAllCalls() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.signOutAlls;
}

void deliverKickoutDevice(const std::string& deviceInfo, unsigned int result) {
  if (!present(PTAppSource::WebService) || !present(PTAppSource::WebServiceAPI)) return;
  Str info(deviceInfo);
  for (auto* sink : webServiceSinks()) sink->OnKickoutDevice(info, result);
}

}  // namespace app_controls
