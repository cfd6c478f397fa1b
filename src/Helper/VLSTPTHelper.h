#pragma once

#include <cstdint>
#include <optional>
#include <string>

class IPTAppWebServiceSink;

// Class-method facade for account facts and feature toggles, web pages,
// upgrade flows and the dark/light choice. Optional strings are nil when
// absent.
class VLSTPTHelper {
 public:
  static bool isMultiJoinSubProcess();
  static void registerWebServiceSink(IPTAppWebServiceSink* sink);
  static void unregisterWebServiceSink(IPTAppWebServiceSink* sink);
  static bool canUpgrade();
  static bool canAccessVeltWebService();
  static std::int32_t VUILanguageID();
  static std::optional<std::string> userName();
  static std::optional<std::string> userID();
  static bool isPaidUser();
  static std::int32_t loginType();
  static bool allowMultiDeviceLogin();
  static std::optional<std::string> myStatusInfo();
  static std::optional<std::string> emailAddress();
  static std::optional<std::string> pictureLocalPath();
  static bool isEnableMaskInfo();
  static bool canAccessVeltWebservice();
  static bool isDLPAppMeetEnabled();
  static bool isDLPAppChatEnabled();
  static bool isDLPAppEnabled();
  static bool isDLPAppSMSEnabled();
  static bool isGovUser();
  static bool isDODUser();
  static bool isNoMeetingLicenseUser();
  // The account service answers its profile interface.
  static bool hasAccountProfile();
  static bool isOnPremUser();
  // The free account's meeting duration limit (UTF-8); empty without the profile.
  static std::string freeUserMeetingDurationLimit();
  // The user profile's notice flag; NO without the profile.
  static bool isNoticeTipEnabled();
  static std::optional<std::string> maskSensitiveInfo(const std::optional<std::string>& text);
  static std::string formatDLPEnabledModuleString();
  // The API's result; 1 (failed) without the API.
  static std::int32_t navWebWithDefaultBrowser(std::int32_t kind, const std::string& inputUrl);
  static bool upgrade2PaidUser();
  static bool signMeOutOfAllDevices();
  static std::optional<std::string> VeltDomain();
  static bool isFeatureToggleEnabled(const std::string& toggleName, const std::string& service);
  static std::int64_t getFeatureToggleNumber(const std::string& toggleName, const std::string& service);
  static bool enableDiagnostic();
  static bool isSupportMemlogQuickPaste();
  // 0 light, 1 dark.
  static void onDarkLight(std::int32_t mode);
  static std::int32_t indexOfDarkLight();
};
