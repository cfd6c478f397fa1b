/*
 * Answers questions about the signed-in account by fetching a service interface at the time of the
 * call and turning its result into a bool, a number or an optional string. A missing interface
 * yields a fixed fallback instead of an error, so callers need no check of their own. The two
 * feature toggle queries share one text lookup, and the DLP module list is assembled from three of
 * the DLP flags. The dark/light pair writes and reads the same policy, with the write also
 * reporting the change and notifying listeners.
 */
#include "Helper/VLSTPTHelper.h"

#include "App/INBPTAppAPI.h"
#include "App/INBPTSettingHelper.h"
#include "App/INVQPTUserProfile.h"
#include "App/IPTAccountService.h"
#include "App/IPTAppWebService.h"
#include "App/IPTVeltConfService.h"
#include "App/IVeltMessenger.h"
#include "App/VQApplication.h"
#include "Base/VLPTServiceNumbers.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Diagnostic/IDiagnosticDelegate.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSString.h"
#include "Helper/VLSTChatHelper.h"
#include "Plover/PolicyStore.h"
#include "Starling/VLUtil.h"

namespace {
constexpr vpref::vPolicyId kDarkLightPolicy = 712;

IPTAccountProfile* accountProfile() {
  auto service = VLSettingHelper::accountService();
  // The service is tested before QueryInterface is called on it. The null returned here is what
  // makes the account queries below fall back to false, nullopt or an empty string.
  if (isServiceInterfaceMissing(service)) return nullptr;
  return service.QueryInterface<IPTAccountProfile>(VLPTServiceNumbers::kAccountProfileInterface);
}

IPTVeltConfConfig* confConfig() {
  return VLSettingHelper::confService().QueryInterface<IPTVeltConfConfig>(VLPTServiceNumbers::kConfInterface);
}

IPTAppWebServiceAPI* webService() {
  return VLSettingHelper::appWebService().QueryInterface<IPTAppWebServiceAPI>(VLPTServiceNumbers::kWebServiceInterface);
}

// Folds an empty engine string into nullopt. Only maskSensitiveInfo and VeltDomain go through it;
// userID, emailAddress and similar getters keep an empty string, so their nullopt means that the
// source object was missing.
std::optional<std::string> nonEmpty(const Bsk::CStringT<char>& text) {
  if (text.IsEmpty()) return std::nullopt;
  return text.str();
}
}  // namespace

bool VLSTPTHelper::isMultiJoinSubProcess() {
  auto* conf = confConfig();
  return conf && conf->IsMultiJoinSubProcess() == 1;
}

void VLSTPTHelper::registerWebServiceSink(IPTAppWebServiceSink* sink) {
  // A null sink is ignored, and a call made while the web service is absent has no effect; the
  // caller is told of neither.
  if (!sink) return;
  if (auto* web = webService()) web->RegisterSink(sink);
}

void VLSTPTHelper::unregisterWebServiceSink(IPTAppWebServiceSink* sink) {
  if (!sink) return;
  if (auto* web = webService()) web->UnregisterSink(sink);
}

bool VLSTPTHelper::canUpgrade() {
  auto* profile = accountProfile();
  return profile && profile->CanUpgrade() != 0;
}

bool VLSTPTHelper::canAccessVeltWebService() {
  auto* conf = confConfig();
  return conf && conf->CanAccessVeltWebService() != 0;
}

std::int32_t VLSTPTHelper::VUILanguageID() {
  // Host language identifier 1..17 -> the engine's language id (LCID).
  static constexpr std::int32_t kLanguageIDs[] = {1033, 2052, 3076, 1040, 1036, 1031, 3082, 1041, 2070,
                                                  1049, 1042, 1066, 1045, 1055, 1057, 1043, 1053};
  int identifier = VLUtil::getCurrentLaguageIdentifer();
  // The bounds must match the 17 table entries, because the identifier is one-based: 1 reads index
  // 0 and gives 1033, 17 reads index 16 and gives 1053. Values outside the range, such as 0 or 18,
  // give 0 instead of reading past the table.
  if (identifier < 1 || identifier > 17) return 0;
  return kLanguageIDs[identifier - 1];
}

std::optional<std::string> VLSTPTHelper::userName() {
  auto* profile = VLSettingHelper::userProfile();
  auto* api = VLSettingHelper::ptAppApi();
  if (!profile || !api) return std::nullopt;
  // With the display name style on, the display name is returned as it is, even when empty, and
  // the first and last names are not consulted.
  if (api->IsUseDisplayNameStyle()) return profile->GetDisplayName().str();
  std::string first = profile->GetFirstName().str();
  std::string last = profile->GetLastName().str();
  if (!first.empty() && !last.empty()) return first + " " + last;
  // At least one part is empty here, so no separating space is added: "Ann" with no last name
  // gives "Ann". With both empty the result is an empty string, not nullopt.
  return first.empty() ? last : first;
}

std::optional<std::string> VLSTPTHelper::userID() {
  auto* profile = accountProfile();
  if (!profile) return std::nullopt;
  return profile->GetUserID().str();
}

bool VLSTPTHelper::isPaidUser() {
  auto* profile = accountProfile();
  return profile && profile->IsPaidUser(1) != 0;
}

std::int32_t VLSTPTHelper::loginType() {
  // Reported when there is no user profile, so callers must be ready for 102 next to the values
  // the profile itself returns.
  constexpr std::int32_t kUnknownLoginType = 102;
  auto* profile = VLSettingHelper::userProfile();
  return profile ? profile->GetLoginType() : kUnknownLoginType;
}

bool VLSTPTHelper::allowMultiDeviceLogin() {
  auto* api = VLSettingHelper::ptAppApi();
  return api && api->AllowMultiDeviceLogin() == 1;
}

std::optional<std::string> VLSTPTHelper::myStatusInfo() {
  auto* messenger = VLSettingHelper::veltMessenger();
  if (!messenger) return std::nullopt;
  return messenger->GetMyStatusInfo().str();
}

std::optional<std::string> VLSTPTHelper::emailAddress() {
  auto* profile = VLSettingHelper::userProfile();
  if (!profile) return std::nullopt;
  return profile->GetEmailAddress().str();
}

std::optional<std::string> VLSTPTHelper::pictureLocalPath() {
  auto* profile = VLSettingHelper::userProfile();
  if (!profile) return std::nullopt;
  return profile->GetPictureLocalPath().str();
}

bool VLSTPTHelper::isEnableMaskInfo() {
  auto* helper = VLSettingHelper::ptSettingHelper();
  return helper && helper->IsEnableMaskInfo();
}

// Differs from canAccessVeltWebService only in the case of one letter; forwarding keeps the two
// answers the same.
bool VLSTPTHelper::canAccessVeltWebservice() { return canAccessVeltWebService(); }

bool VLSTPTHelper::isDLPAppMeetEnabled() {
  auto* profile = accountProfile();
  return profile && profile->IsDLPAppMeetEnabled() != 0;
}

bool VLSTPTHelper::isDLPAppChatEnabled() {
  auto* profile = accountProfile();
  return profile && profile->IsDLPAppChatEnabled() != 0;
}

bool VLSTPTHelper::isDLPAppEnabled() {
  auto* profile = accountProfile();
  return profile && profile->IsDLPAppEnabled() != 0;
}

bool VLSTPTHelper::isDLPAppSMSEnabled() {
  auto* profile = accountProfile();
  return profile && profile->IsDLPAppSMSEnabled() != 0;
}

bool VLSTPTHelper::isGovUser() {
  auto* web = webService();
  return web && web->IsGovUser() != 0;
}

bool VLSTPTHelper::isDODUser() {
  auto* web = webService();
  return web && web->IsDODUser() != 0;
}

bool VLSTPTHelper::isNoMeetingLicenseUser() {
  auto* profile = accountProfile();
  return profile && profile->IsNoMeetingLicenseUser() != 0;
}

bool VLSTPTHelper::hasAccountProfile() { return accountProfile() != nullptr; }

bool VLSTPTHelper::isOnPremUser() {
  auto* profile = accountProfile();
  return profile && profile->IsOnPremUser() != 0;
}

std::string VLSTPTHelper::freeUserMeetingDurationLimit() {
  auto* profile = accountProfile();
  return profile ? profile->GetFreeUserMeetingDurationLimit().str() : std::string();
}

bool VLSTPTHelper::isNoticeTipEnabled() {
  auto* profile = VLSettingHelper::userProfile();
  return profile && profile->IsNoticeTipEnabled() != 0;
}

std::optional<std::string> VLSTPTHelper::maskSensitiveInfo(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  auto* helper = VLSettingHelper::ptSettingHelper();
  // Without the helper the text cannot be masked, so nullopt is returned and the raw input is not
  // handed back in its place.
  if (!helper) return std::nullopt;
  return nonEmpty(helper->MaskSensitiveInfo(text->c_str()));
}

std::string VLSTPTHelper::formatDLPEnabledModuleString() {
  // Without an account profile all three flags are false and the result is an empty string.
  bool chat = isDLPAppChatEnabled();
  bool meetChat = isDLPAppMeetEnabled();
  bool sms = isDLPAppSMSEnabled();

  std::string result;
  if (chat) result += localizedString("Chat");
  if (meetChat) {
    std::string chatPart = localizedString("LN_Meet_Chat_431828");
    std::string webinarPart = localizedString("LN_Meet_Webinar_431828");
    std::string qaPart = localizedString("LN_Meet_QA_435510");
    // The word for "and" belongs before the last item of the whole list. When SMS follows, the
    // meeting items are joined with plain commas and the SMS step adds the word; otherwise it goes
    // before the Q&A item here.
    std::string meetPart = sms ? chatPart + ", " + webinarPart + ", " + qaPart
                               : chatPart + ", " + webinarPart + ", " + localizedString("LN_And_213608") + " " + qaPart;
    if (!result.empty()) result += ", ";
    result += meetPart;
  }
  if (sms) {
    // With all three flags on, the list reads chat, meeting chat, webinar, Q&A, and SMS. With chat
    // and SMS only it is chat, and SMS; SMS alone gets neither comma nor "and".
    if (!result.empty()) result += ", " + localizedString("LN_And_213608") + " ";
    result += localizedString("LN_Sip_SMS_128390");
  }
  return result;
}

std::int32_t VLSTPTHelper::navWebWithDefaultBrowser(std::int32_t kind, const std::string& inputUrl) {
  // Also the answer when the API object is missing, so a caller cannot tell that case from an API
  // call that itself returned 1.
  constexpr std::int32_t kFailed = 1;
  auto* api = VLSettingHelper::ptAppApi();
  if (!api) return kFailed;
  return api->NavWebWithDefaultBrowser(kind, inputUrl.c_str());
}

bool VLSTPTHelper::upgrade2PaidUser() {
  auto* api = VLSettingHelper::ptAppApi();
  return api && api->Upgrade2PaidUser() != 0;
}

bool VLSTPTHelper::signMeOutOfAllDevices() {
  auto* api = VLSettingHelper::ptAppApi();
  return api && api->SignMeOutOfAllDevices() == 1;
}

std::optional<std::string> VLSTPTHelper::VeltDomain() {
  auto* api = VLSettingHelper::ptAppApi();
  if (!api) return std::nullopt;
  return nonEmpty(api->GetVeltDomain(0));
}

namespace {
std::optional<std::string> featureToggleText(const std::string& toggleName, const std::string& service) {
  // Both the toggle name and the service are required; an empty one ends the lookup before the
  // profile is fetched.
  if (toggleName.empty() || service.empty()) return std::nullopt;
  auto* profile = accountProfile();
  if (!profile) return std::nullopt;
  auto text = profile->QueryFeatureToggle(toggleName.c_str(), service.c_str());
  // No answer becomes nullopt, while an answer that is present but empty is passed on as an empty
  // string. The two callers treat both cases alike, as false or 0.
  if (!text) return std::nullopt;
  return text->str();
}
}  // namespace

bool VLSTPTHelper::isFeatureToggleEnabled(const std::string& toggleName, const std::string& service) {
  auto text = featureToggleText(toggleName, service);
  // The comparison is exact and case-sensitive: "True" or "1" counts as disabled, just like a
  // missing toggle.
  return text && *text == "true";
}

std::int64_t VLSTPTHelper::getFeatureToggleNumber(const std::string& toggleName, const std::string& service) {
  auto text = featureToggleText(toggleName, service);
  // A missing or empty toggle gives 0, so callers cannot tell it from a toggle whose number is 0.
  if (!text || text->empty()) return 0;
  return NSStringIntegerValue(*text);
}

bool VLSTPTHelper::enableDiagnostic() { return diagnostic::DiagnosticsEnabledByHost(); }

bool VLSTPTHelper::isSupportMemlogQuickPaste() {
  auto* messenger = VLSettingHelper::veltMessenger();
  return messenger && messenger->IsSupportMemlogQuickPaste();
}

void VLSTPTHelper::onDarkLight(std::int32_t mode) {
  VLSettingLog("onDarkLight: %d", mode);
  // Read before the policy is updated below, since the tracking call needs the old value. It stays
  // 0, reported as "Light", if the query does not fill it in.
  std::int32_t current = 0;
  Bsk::QueryInt32PolicyValueFromMemory(kDarkLightPolicy, current);

  constexpr std::int32_t kDarkLightName = 14;
  constexpr std::int32_t kDarkLightType = 5;
  // Modes other than 0 and 1 are tracked as JSON null, yet the policy update below still stores
  // them unchanged.
  nlohmann::json newValue = mode == 0 ? nlohmann::json("Light") : mode == 1 ? nlohmann::json("Dark") : nullptr;
  VLSTChatHelper::trackSettingInteractionWithName(kDarkLightName, kDarkLightType, current != 0 ? "Dark" : "Light",
                                                  newValue, nullptr);
  // The write precedes the notification, so that listeners which read the policy in response do
  // not run ahead of it.
  Bsk::UpdateUserSettingAsInt32(kDarkLightPolicy, mode, 1);
  NSNotificationCenter::defaultCenter().postNotificationName("SettingShowDarkSessionList");
}

std::int32_t VLSTPTHelper::indexOfDarkLight() {
  // An application already in dark mode decides the answer; the stored policy is consulted only
  // otherwise.
  if (VQApplication::isDarkMode()) return 1;
  std::int32_t value = 0;
  Bsk::QueryInt32PolicyValueFromMemory(kDarkLightPolicy, value);
  // Collapses the stored number to an index of 0 or 1, so a stored 2 also gives 1. An unfilled
  // value stays 0.
  return value != 0 ? 1 : 0;
}
