/*
 * Looks up the main application's services and answers with null, an empty handle, false or -1
 * when a link in the chain is missing. There are two routes to the application's API: the router's
 * IVLPTHelper, behind ptAppApi and the getters built on it, and the message-queue registry, behind
 * the conference and phone lookups. Settings values go through the app context under one section
 * name, and interaction reports pass on to VLSettingInteractionTracker. No result is cached here,
 * so a service that appears later is found by the next call.
 */
#include "Base/VLSettingHelper.h"

#include "App/INBPTAppAPI.h"
#include "App/IPTAccountService.h"
#include "App/IPTPhoneService.h"
#include "App/IPTServiceMgr.h"
#include "App/IVLLoginMgr.h"
#include "App/IVLPTHelper.h"
#include "App/IVLPTUIHelper.h"
#include "App/IVeltMessenger.h"
#include "App/VQApplication.h"
#include "Base/VLPTServiceNumbers.h"
#include "Base/VLSettingInteractionTracker.h"
#include "Curlew/VUIClientMgr.h"
#include "Egret/IVQConfUIMgr.h"
#include "Egret/VQConfHelper.h"
#include "Heron/IBskMQModule.h"
#include "Heron/IBskMQService.h"
#include "Plover/AppContext.h"
#include "Starling/VLRouterCenter.h"

namespace {
// The read, write and existence calls below share this section; changing it would leave values
// already stored under the old name unread.
constexpr const char* kSettingsSection = "VeltSDKChat";

// The number and T have to belong together: T only sets the type of the handle, and nothing here
// checks it against the service that came back.
template <class T>
CPTServicePtr<T> serviceOf(IPTServiceMgr* mgr, int number) {
  // A null manager and an unknown service both end as an empty handle, so callers can pass on an
  // unchecked manager lookup.
  if (!mgr) return {};
  auto service = mgr->GetService(number);
  if (!service) return {};
  return CPTServicePtr<T>(std::move(service));
}

// The main application's API as the message-queue registry hands it out.
INBPTAppAPI* registryAppApi() {
  auto* registry = BskMQ_GetService();
  if (!registry) return nullptr;
  auto* module = registry->GetModule("com.veltus.module.PTApp");
  if (!module) return nullptr;
  // The cast relies on the interface name in the string matching INBPTAppAPI; change the two
  // together.
  return static_cast<INBPTAppAPI*>(module->GetInterface("veltus.class.INBPTAppAPI"));
}

IPTServiceMgr* registryServiceMgr() {
  auto* api = registryAppApi();
  return api ? api->GetServiceMgr() : nullptr;
}

// Service 14 comes from the registry's manager, then interface 16 from that service. The result
// can be null, as PBXDataService allows for.
IPBXModule* phoneModule() {
  auto phone = serviceOf<IPTPhoneService>(registryServiceMgr(), VLPTServiceNumbers::kPhoneService);
  return phone.QueryInterface<IPBXModule>(VLPTServiceNumbers::kPhoneInterface);
}
}  // namespace

CSettingSearchDataInterface* VLSettingHelper::searchInterface() {
  auto* mgr = VUIClientMgr::getInstance();
  return mgr ? mgr->GetSettingSearchInterface() : nullptr;
}

INBPTAppAPI* VLSettingHelper::registryPTAppApi() { return registryAppApi(); }

INBPTAppAPI* VLSettingHelper::ptAppApi() {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  return helper ? helper->getPTAppApi() : nullptr;
}

IPTServiceMgr* VLSettingHelper::ptService() {
  auto* api = ptAppApi();
  return api ? api->GetServiceMgr() : nullptr;
}

CPTServicePtr<IPTAccountService> VLSettingHelper::accountService() {
  return serviceOf<IPTAccountService>(ptService(), VLPTServiceNumbers::kAccountService);
}

CPTServicePtr<IPTAppWebService> VLSettingHelper::appWebService() {
  return serviceOf<IPTAppWebService>(ptService(), VLPTServiceNumbers::kWebService);
}

// Takes the registry's manager, not ptService(), so it does not depend on an IVLPTHelper being
// bound in the router.
CPTServicePtr<IPTVeltConfService> VLSettingHelper::confService() {
  return serviceOf<IPTVeltConfService>(registryServiceMgr(), VLPTServiceNumbers::kConfService);
}

IVeltMessenger* VLSettingHelper::veltMessenger() {
  auto* api = ptAppApi();
  return api ? api->GetVeltMessenger() : nullptr;
}

INVQPTUserProfile* VLSettingHelper::userProfile() {
  auto* api = ptAppApi();
  return api ? api->GetUserProfile() : nullptr;
}

INVQAppContext* VLSettingHelper::appContext() { return Bsk::GetAppContext(); }

IPBXDataService* VLSettingHelper::PBXDataService() {
  auto* module = phoneModule();
  return module ? module->GetDataService() : nullptr;
}

IPBXModule* VLSettingHelper::PBXModule() { return phoneModule(); }

NotificationSettingMgr* VLSettingHelper::notifySettingMgr() {
  auto* api = ptAppApi();
  return api ? api->GetNotificationSettingMgr(-1) : nullptr;
}

INBPTSettingHelper* VLSettingHelper::ptSettingHelper() {
  auto* api = ptAppApi();
  return api ? api->GetPTSettingHelper() : nullptr;
}

IChatDeepLinkHandler* VLSettingHelper::deepLinkHandler() {
  auto* messenger = veltMessenger();
  return messenger ? messenger->GetChatDeepLinkHandler() : nullptr;
}

// A standalone meeting asks the conference helper for the login state; otherwise the router's
// login manager answers. Without the one asked, the answer is false.
bool VLSettingHelper::isLogin() {
  if (VQApplication::isRunAsStandaloneMeeting()) {
    auto helper = VQConfHelper::sharedConfHelper();
    return helper && helper->isPTLogin();
  }
  auto login = VLRouterCenter::shared().singletonForProtocol<IVLLoginMgr>();
  return login && login->isLogin();
}

bool VLSettingHelper::isInMeeting() {
  if (VQApplication::isRunAsStandaloneMeeting()) return true;
  auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIHelper>();
  return ui && ui->isInMeeting();
}

// Only the presence of a conference UI manager in the router counts; its state is not asked.
bool VLSettingHelper::isConfProcess() {
  return VLRouterCenter::shared().singletonForProtocol<IVQConfUIMgr>() != nullptr;
}

bool VLSettingHelper::existsSettingsItemValueForKey(const std::string& key) {
  auto* context = appContext();
  return context && context->ExistsItem(kSettingsSection, key.c_str()) == 1;
}

// False means stored as false, not readable, or no context; existsSettingsItemValueForKey tells a
// missing item from a stored false.
bool VLSettingHelper::getSettingsItemValueForKey(const std::string& key) {
  auto* context = appContext();
  if (!context) return false;
  bool value = false;
  return context->GetBoolItem(kSettingsSection, key.c_str(), value) && value;
}

// Without a context the value is dropped and the caller is not told.
void VLSettingHelper::setSettingsItemBoolValueForKey(const std::string& key, bool value) {
  if (auto* context = appContext()) context->SetBoolItem(kSettingsSection, key.c_str(), value);
}

// A stored 0 comes back as 0, while a failed read gives -1, so a stored -1 cannot be told from a
// missing value.
std::int32_t VLSettingHelper::getSettingsItemIntValueForKey(const std::string& key) {
  auto* context = appContext();
  if (!context) return -1;
  std::int32_t value = 0;
  return context->GetInt32Item(kSettingsSection, key.c_str(), value) ? value : -1;
}

void VLSettingHelper::trackSettingInteractionWithName(std::int32_t name, std::int32_t type,
                                                      const nlohmann::json& oldValue, const nlohmann::json& newValue,
                                                      const nlohmann::json& context) {
  VLSettingInteractionTracker::track(name, type, oldValue, newValue, context);
}

// The flag is the state after the click, and the old value is taken as its opposite. For name 70
// and true, the tracker gets type 2, old "uncheck", new "check" and a JSON null context, filed
// under subcategory 12.
void VLSettingHelper::trackSettingInteractionWithName(std::int32_t name, bool checkboxTypeWithChecked) {
  constexpr std::int32_t kCheckboxType = 2;
  VLSettingInteractionTracker::track(name, kCheckboxType, checkboxTypeWithChecked ? "uncheck" : "check",
                                     checkboxTypeWithChecked ? "check" : "uncheck", nullptr);
}

bool isServiceInterfaceMissing(const CPTServicePtr<IPTAccountService>& accountService) {
  // The order matters: the empty test comes first, so the profile is only asked of a handle that
  // holds a service.
  return accountService.IsEmpty() ||
         !accountService.QueryInterface<IPTAccountProfile>(VLPTServiceNumbers::kAccountProfileInterface);
}
