#include "Helper/VLSTPhoneHelper.h"

#include <nlohmann/json.hpp>

#include "App/INBPTAppAPI.h"
#include "App/INVQPTUserProfile.h"
#include "App/IPTAccountService.h"
#include "App/IPTPhoneService.h"
#include "App/IVLPTHelper.h"
#include "Bittern/LogMessage.h"
#include "Finch/MemoryLog.h"
#include "Helper/VLPTServiceNumbers.h"
#include "Helper/VLSTPTHelper.h"
#include "Helper/VLSettingHelper.h"
#include "Helper/VLSettingLog.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr int kPhoneAssistantMemoryLogModule = 1010;

bool userProfileFlag(int (INVQPTUserProfile::*query)()) {
  auto* profile = VLSettingHelper::userProfile();
  return profile && (profile->*query)() != 0;
}

std::optional<PBXCapabilityRecord> capability() {
  auto* data = VLSettingHelper::PBXDataService();
  if (!data) return std::nullopt;
  return data->GetCapability();
}

bool capabilityBit(int word, int bit) {
  auto record = capability();
  return record && ((record->words[word] >> bit) & 1u) != 0;
}

std::string fileBaseName(const std::string& path) {
  auto cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string field(const nlohmann::json& source, const char* key, const char* fallback = "") {
  auto it = source.find(key);
  return it != source.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

void sendPhoneLog(const nlohmann::json& source) {
  auto* pbx = VLSettingHelper::PBXModule();
  if (!pbx) {
    VLSettingLog("Error! pbx module is nil");
    return;
  }
  pbx->Log("vq_mac", field(source, "business"), field(source, "business_id"), field(source, "log_level", "info"),
           field(source, "message"), field(source, "non_pii_log_data"), field(source, "pii_log_data"));
}
}  // namespace

std::optional<std::string> VLSTPhoneHelper::maskSensitiveInfoWithString(const std::optional<std::string>& text) {
  return VLSTPTHelper::maskSensitiveInfo(text);
}

bool VLSTPhoneHelper::isCloudPBXEnabled() {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  if (!helper) return false;
  auto account = helper->PTAccountService();
  if (isServiceInterfaceMissing(account)) return false;
  auto* profile = account.QueryInterface<IPTAccountProfile>(VLPTServiceNumbers::kAccountProfileInterface);
  return profile && profile->IsCloudPBXEnabled() != 0;
}

std::optional<std::string> VLSTPhoneHelper::VeltIQHomePageURL() {
  auto* api = VLSettingHelper::ptAppApi();
  if (!api) return std::nullopt;
  auto url = api->GetVeltIQHomePageURL();
  if (url.IsEmpty()) return std::nullopt;
  return url.str();
}

bool VLSTPhoneHelper::isWebEnableHideVeltPhoneAssistantOnIdle() {
  return userProfileFlag(&INVQPTUserProfile::IsWebEnableHideVeltPhoneAssistantOnIdle);
}
bool VLSTPhoneHelper::isWebLockedVeltAssistantForPhone() {
  return userProfileFlag(&INVQPTUserProfile::IsWebLockedVeltAssistantForPhone);
}
bool VLSTPhoneHelper::isWebEnableVeltAssistantForMeeting() {
  return userProfileFlag(&INVQPTUserProfile::IsWebEnableVeltAssistantForMeeting);
}
bool VLSTPhoneHelper::isWebLockedVeltAssistantForMeeting() {
  return userProfileFlag(&INVQPTUserProfile::IsWebLockedVeltAssistantForMeeting);
}
bool VLSTPhoneHelper::isSupportVeltAssistentForMeeting() {
  return userProfileFlag(&INVQPTUserProfile::IsSupportVeltAssistentForMeeting);
}
bool VLSTPhoneHelper::isWebEnableVeltAssistantForPhone() {
  return userProfileFlag(&INVQPTUserProfile::IsWebEnableVeltAssistantForPhone);
}
bool VLSTPhoneHelper::hasWebModifiedVeltAssistantPhoneManually() {
  return userProfileFlag(&INVQPTUserProfile::HasWebModifiedVeltAssistantPhoneManually);
}

bool VLSTPhoneHelper::isBasicPowerUserEnable() { return capabilityBit(1, 6); }
bool VLSTPhoneHelper::isPowerUserEnable() { return capabilityBit(0, 37); }

bool VLSTPhoneHelper::isAllowCallForMac() {
  auto record = capability();
  return record && ((record->words[3] >> 7) & 1u) == 0;
}

bool VLSTPhoneHelper::isWebEnableVeltAssistant() {
  bool webEnable = userProfileFlag(&INVQPTUserProfile::IsWebEnableVeltAssistant);
  bool enablePhone = isWebEnableVeltAssistantForPhone();
  bool lockPhone = isWebLockedVeltAssistantForPhone();
  bool modified = hasWebModifiedVeltAssistantPhoneManually();
  bool powerUser = isPowerUserEnable();
  bool basicPowerUser = isBasicPowerUserEnable();

  nlohmann::json values = {{"enableVeltAssistant", webEnable},         {"enableVeltAssistantPhone", enablePhone},
                           {"lockVeltAssistantPhone", lockPhone},      {"hasWebModifiedVeltAssistant", modified},
                           {"isPowerUserEnable", powerUser},           {"isBasicPowerUserEnable", basicPowerUser}};
  sendPhoneLog({{"business", "velt_assistant_for_phone"},
                {"message", "[VLSipCallHelper::isWebEnableVeltAssistant]"},
                {"non_pii_log_data", values.dump()}});

  if (enablePhone && !lockPhone && !modified && basicPowerUser && !powerUser) {
    const std::string message = "Special case: hide Velt Assistant window and settings pannel.";
    logging::LogMessage(__FILE__, __LINE__, 2).stream()
        << "[" << fileBaseName(__FILE__) << "::" << "+[VLSTPhoneHelper isWebEnableVeltAssistant]" << "] " << message
        << " ";
    nvq::MEMORY_LOG(kPhoneAssistantMemoryLogModule, 2, "[VLSTPhoneHelper] " + message);
    return false;
  }
  return webEnable;
}
