/*
 * Builds the simulated services and finds them by number. A lookup takes two steps: GetService
 * picks a service by one number, then QueryInterface picks an interface by another, and either
 * step gives null when its own PTAppSource is marked missing. Interface objects look up facts() on
 * each call instead of keeping copies, and calls that ask for an action are recorded in
 * state().rec under its mutex. The objects made here live in one shared Services, which the
 * services' raw interface pointers depend on.
 */
#include <algorithm>

#include "App/IPTAccountService.h"
#include "App/IPTAppWebService.h"
#include "App/IPTPhoneService.h"
#include "App/IPTSDKCustomize.h"
#include "App/IPTVeltConfService.h"
#include "App/PhoneHostControls.h"
#include "App/SimulatedPTApp+Internal.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Plover/FeatureToggle.h"

using namespace vl_ptapp;

namespace {

class SimAccountProfile : public IPTAccountProfile {
 public:
  int CanUpgrade() override { return facts().canUpgrade; }
  Str GetUserID() override { return facts().userID; }
  // Only kind 1 is answered from the facts; other kinds get 0 even when paidUser is set.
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
  int IsChangePictureEnabled() override { return facts().changePictureEnabled; }
  int IsImportPhotosFromDeviceEnable() override { return facts().importPhotosEnabled; }
  int IsOnPremUser() override { return facts().onPremUser; }
  Str GetFreeUserMeetingDurationLimit() override { return facts().freeMeetingDurationLimit; }
  EscrowSettingInfo_s GetEscrowSettingInfo() override {
    return {facts().escrowEnabled, facts().escrowApprovalContact, facts().escrowRecoveryContact,
            facts().escrowAllowUserBackupKey};
  }
  // The account's toggles are the host's feature toggles.
  std::optional<Str> QueryFeatureToggle(const char* toggleName, const char* serviceName) override {
    std::string value;
    // The two names change places: this method takes the toggle first, the Bsk function takes the
    // service first. Both are plain C strings, so the compiler would not notice a mix-up. A failed
    // query gives nullopt, which stays distinct from a toggle whose value is empty.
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
    // The count rises with each non-null registration while the list holds a sink once.
    // Registering one sink twice gives a count of 2 and one entry, so a kickout event reaches it
    // once.
    ++rec.registerCount;
    if (std::find(rec.sinks.begin(), rec.sinks.end(), sink) == rec.sinks.end()) rec.sinks.push_back(sink);
  }
  void UnregisterSink(IPTAppWebServiceSink* sink) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    // A sink that is not in the list changes nothing. registerCount is left alone, since it counts
    // registrations made and not sinks now present.
    rec.sinks.erase(std::remove(rec.sinks.begin(), rec.sinks.end(), sink), rec.sinks.end());
  }
  int IsGovUser() override { return facts().govUser; }
  int IsDODUser() override { return facts().dodUser; }
  void RequestDataItems(const std::vector<Str>& items, const Str& requestId) override {
    // Names are copied to std::string before the lock is taken, which keeps the locked part down
    // to adding the record.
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
    // Copies word by word into a fresh record, so a record already returned does not follow later
    // changes to the facts. GetAccountOptions does the same with two words.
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
    // The seven strings are stored in parameter order. They share one type, so swapping two of
    // them would still compile and would only show when phoneLogRecords() is read.
    vl_recordBounded(rec.phoneLogs,
                     decltype(rec.phoneLogs)::value_type{platform.str(), business.str(), businessID.str(), level.str(),
                                                         message.str(), nonPiiData.str(), piiData.str()});
  }
  void NotifyPersonalizedAudioSignatureDeleted(bool manual) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    rec.signatureDeletions.push_back(manual);
  }
  IPBXCallModule* GetPBXCallModule() override { return app_controls::simulatedPBXCallModule(); }
  IPhoneIntegrationModule* GetVendorPBXIntegrationModule() override { return app_controls::simulatedVendorPBXModule(); }
  IPhoneIntegrationModule* GetSIPIntegrationModule() override { return app_controls::simulatedSIPIntegrationModule(); }
  int UpdateVeltAssistantOptions(const std::vector<std::pair<std::int32_t, std::int32_t>>& options) override {
    auto& rec = state().rec;
    std::lock_guard lock(rec.mutex);
    // Each pair becomes one record: {{3, 1}, {4, 0}} adds "3=1" and then "4=0". An empty list adds
    // none and still returns 1. Holding the lock over the loop keeps the entries of one call
    // together.
    for (const auto& [kind, value] : options)
      vl_recordBounded(rec.assistantOptions, std::to_string(kind) + "=" + std::to_string(value));
    return 1;
  }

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
  // The interface pointer is borrowed, not owned, so the object behind it must outlive this
  // service.
  SimService(int interfaceNumber, IPTServiceInterface* iface, PTAppSource ifaceSource)
      : number_(interfaceNumber), iface_(iface), source_(ifaceSource) {}
  IPTServiceInterface* QueryInterface(int interfaceNumber) override {
    // The number is checked first; a wrong one gives null whatever the presence setting says.
    return interfaceNumber == number_ ? ifPresent(source_, iface_) : nullptr;
  }

 private:
  int number_;
  IPTServiceInterface* iface_;
  PTAppSource source_;
};

// The web service: interface 2 and its version-2 interface.
class SimWebServiceHandle : public IPTService {
 public:
  explicit SimWebServiceHandle(IPTServiceInterface* api) : api_(api) {}
  IPTServiceInterface* QueryInterface(int interfaceNumber) override {
    if (interfaceNumber == 2) return ifPresent(PTAppSource::WebServiceAPI, api_);
    if (interfaceNumber == IPTAppWebServiceAPIV2::kInterfaceNumber)
      return ifPresent(PTAppSource::WebServiceV2, webServiceV2());
    return nullptr;
  }

 private:
  IPTServiceInterface* api_;
};

// The interface objects are declared before the services because the initialisers below take their
// addresses, and members are destroyed in reverse order. A copy of this struct would hold services
// that still point into the original, so use it through services().
struct Services {
  SimAccountProfile profile;
  SimConfConfig conf;
  SimWebServiceAPI web;
  SimPBXModule pbx;
  SimSDKCustomize sdk;
  // The first argument is the interface number, which differs from the service number in
  // SimServiceMgr: the account profile is reached by GetService(4) and then QueryInterface(5).
  std::shared_ptr<IPTService> account = std::make_shared<SimService>(5, &profile, PTAppSource::AccountProfile);
  std::shared_ptr<IPTService> confService = std::make_shared<SimService>(34, &conf, PTAppSource::ConfConfig);
  std::shared_ptr<IPTService> webService = std::make_shared<SimWebServiceHandle>(&web);
  std::shared_ptr<IPTService> phone = std::make_shared<SimService>(16, &pbx, PTAppSource::PBXModule);
  std::shared_ptr<IPTService> sdkService = std::make_shared<SimService>(23, &sdk, PTAppSource::SDKCustomize);
};

Services& services() { return *VLKitShared<Services>(); }

class SimServiceMgr : public IPTServiceMgr {
 public:
  // Service and interface numbers must be kept in step with Services. The pairs are 1 with 2, 4
  // with 5, 14 with 16, 20 with 23 and 29 with 34. An unknown number gives null, just as a missing
  // service does.
  std::shared_ptr<IPTService> GetService(int serviceNumber) override {
    auto& s = services();
    switch (serviceNumber) {
      case 1:
        return present(PTAppSource::WebService) ? s.webService : nullptr;
      case 4:
        return present(PTAppSource::AccountService) ? s.account : nullptr;
      case 6:
        return present(PTAppSource::DeviceModule) ? deviceModule() : nullptr;
      case 14:
        return present(PTAppSource::PhoneService) ? s.phone : nullptr;
      case 20:
        return present(PTAppSource::SDKService) ? s.sdkService : nullptr;
      case 29:
        return present(PTAppSource::ConfService) ? s.confService : nullptr;
      default:
        return nullptr;
    }
  }
};

}  // namespace

IPTServiceMgr* vl_ptapp::serviceMgr() { return VLKitShared<SimServiceMgr>().get(); }
// These accessors do not look at presence. A caller that should respect a missing source has to
// ask present() first, as SimPTHelper does.
std::shared_ptr<IPTService> vl_ptapp::accountService() { return services().account; }
std::shared_ptr<IPTService> vl_ptapp::confService() { return services().confService; }
std::shared_ptr<IPTService> vl_ptapp::webService() { return services().webService; }
