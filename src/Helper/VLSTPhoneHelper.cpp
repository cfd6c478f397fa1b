/*
 * Answers phone and assistant questions from three sources: flags on the user profile, bits in the
 * PBX capability record, and the account and application interfaces. Shared helpers turn a missing
 * source into false, so the public queries stay short. isWebEnableVeltAssistant combines the first
 * two sources, sends the inputs to the phone log and then applies one exception that can override
 * the web setting.
 */
#include "Helper/VLSTPhoneHelper.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "App/INBPTAppAPI.h"
#include "App/INVQPTUserProfile.h"
#include "App/IPTAccountService.h"
#include "App/IPTPhoneService.h"
#include "App/IVLPTHelper.h"
#include "Base/VLPTServiceNumbers.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Bittern/LogMessage.h"
#include "Finch/MemoryLog.h"
#include "Helper/VLSTPTHelper.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr int kPhoneAssistantMemoryLogModule = 1010;

// Takes a pointer to a profile member function, so the assistant queries share one null check and
// one rule: a nonzero result means true.
bool userProfileFlag(int (INVQPTUserProfile::*query)()) {
  auto* profile = VLSettingHelper::userProfile();
  return profile && (profile->*query)() != 0;
}

std::optional<PBXCapabilityRecord> capability() {
  auto* data = VLSettingHelper::PBXDataService();
  if (!data) return std::nullopt;
  return data->GetCapability();
}

// Tests one bit, counted from the least significant, in one word of the record; no record means
// false. The callers must pass a valid word index and a bit below the word's width. Bit 37 is in
// use, so the words have to be wider than 32 bits.
bool capabilityBit(int word, int bit) {
  auto record = capability();
  return record && ((record->words[word] >> bit) & 1u) != 0;
}

std::string fileBaseName(const std::string& path) {
  // Accepts both separators, so "a/b\c.cpp" gives "c.cpp"; a path without a separator is returned
  // whole.
  auto cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A phone log record of the settings: the fields a caller leaves out are
// empty, and its level is "info".
void sendPhoneLog(const char* business, const char* message, const std::string& nonPiiData) {
  auto* pbx = VLSettingHelper::PBXModule();
  if (!pbx) {
    VLSettingLog("Error! pbx module is nil");
    return;
  }
  pbx->Log("vq_mac", business, "", "info", message, nonPiiData, "");
}

// Flags as one JSON object, written straight out: the check runs on every
// appear of the General page. Keys go in alphabetical order, as a JSON object writes them.
std::string flagsObject(std::initializer_list<std::pair<const char*, bool>> flags) {
  std::string out = "{";
  for (const auto& [key, on] : flags) {
    // The size exceeds 1 once something follows the opening brace, which puts commas only between
    // entries: a true and b false give {"a":true,"b":false}. Keys are copied without escaping, so
    // they must not contain quotes or backslashes. Their order is the caller's.
    if (out.size() > 1) out += ',';
    out += '"';
    out += key;
    out += "\":";
    out += on ? "true" : "false";
  }
  out += '}';
  return out;
}
}  // namespace

std::optional<std::string> VLSTPhoneHelper::maskSensitiveInfoWithString(const std::optional<std::string>& text) {
  return VLSTPTHelper::maskSensitiveInfo(text);
}

bool VLSTPhoneHelper::isCloudPBXEnabled() {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  if (!helper) return false;
  auto account = helper->PTAccountService();
  // Checked before the interface query, so a missing account service reads as PBX disabled.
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
  // This bit has the opposite sense: set means calls are not allowed. Negating capabilityBit(3, 7)
  // would not be equivalent, because a missing record would then give true instead of false.
  return record && ((record->words[3] >> 7) & 1u) == 0;
}

bool VLSTPhoneHelper::isWebEnableVeltAssistant() {
  // The six flags are read once into locals, so the log record and the decision below work from
  // the same values.
  bool webEnable = userProfileFlag(&INVQPTUserProfile::IsWebEnableVeltAssistant);
  bool enablePhone = isWebEnableVeltAssistantForPhone();
  bool lockPhone = isWebLockedVeltAssistantForPhone();
  bool modified = hasWebModifiedVeltAssistantPhoneManually();
  bool powerUser = isPowerUserEnable();
  bool basicPowerUser = isBasicPowerUserEnable();

  // Sent before the exception is tested, so both outcomes are recorded. The enableVeltAssistant
  // field holds the raw web flag and can be true in a call that returns false. Without the PBX
  // module the record is dropped and the result is unaffected.
  sendPhoneLog("velt_assistant_for_phone", "[VLSipCallHelper::isWebEnableVeltAssistant]",
               flagsObject({{"enableVeltAssistant", webEnable},
                            {"enableVeltAssistantPhone", enablePhone},
                            {"hasWebModifiedVeltAssistant", modified},
                            {"isBasicPowerUserEnable", basicPowerUser},
                            {"isPowerUserEnable", powerUser},
                            {"lockVeltAssistantPhone", lockPhone}}));

  // All five conditions must hold: the phone assistant is on, not locked and not manually
  // modified, and the user has the basic power bit without the full one. The answer is then false
  // even if webEnable is true. Setting the lock or the full power bit, for example, brings back
  // the plain web flag.
  if (enablePhone && !lockPhone && !modified && basicPowerUser && !powerUser) {
    const std::string message = "Special case: hide Velt Assistant window and settings pannel.";
    logging::LogMessage(__FILE__, __LINE__, 2).stream() << "[" << fileBaseName(__FILE__) << "::"
                                                        << "+[VLSTPhoneHelper isWebEnableVeltAssistant]"
                                                        << "] " << message << " ";
    nvq::MEMORY_LOG(kPhoneAssistantMemoryLogModule, 2, "[VLSTPhoneHelper] " + message);
    return false;
  }
  return webEnable;
}
