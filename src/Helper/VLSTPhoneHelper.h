#pragma once

#include <optional>
#include <string>

// Class-method facade for the phone assistant's web settings and the phone
// account's capabilities.
class VLSTPhoneHelper {
 public:
  static std::optional<std::string> maskSensitiveInfoWithString(const std::optional<std::string>& text);
  static bool isCloudPBXEnabled();
  static std::optional<std::string> VeltIQHomePageURL();
  static bool isWebEnableHideVeltPhoneAssistantOnIdle();
  static bool isWebLockedVeltAssistantForPhone();
  static bool isWebEnableVeltAssistantForMeeting();
  static bool isWebLockedVeltAssistantForMeeting();
  static bool isSupportVeltAssistentForMeeting();
  static bool isWebEnableVeltAssistantForPhone();
  static bool hasWebModifiedVeltAssistantPhoneManually();
  static bool isBasicPowerUserEnable();
  static bool isPowerUserEnable();
  static bool isAllowCallForMac();
  // Also sends a log record to the phone module on every call.
  static bool isWebEnableVeltAssistant();
};
