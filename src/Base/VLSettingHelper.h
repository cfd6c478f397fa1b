#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "App/CPTServicePtr.h"

class CSettingSearchDataInterface;
class INBPTAppAPI;
class IPTServiceMgr;
class IPTAccountService;
class IPTAppWebService;
class IPTVeltConfService;
class IPTPhoneService;
class IVeltMessenger;
class INVQPTUserProfile;
class INVQAppContext;
class IPBXDataService;
class IPBXModule;
class NotificationSettingMgr;
class INBPTSettingHelper;
class IChatDeepLinkHandler;

// Class-method facade over the main application's services. Every call looks
// its source up afresh and answers a fixed default when it is missing.
class VLSettingHelper {
 public:
  static CSettingSearchDataInterface* searchInterface();
  static INBPTAppAPI* ptAppApi();
  // The same API as the message-queue registry hands it out.
  static INBPTAppAPI* registryPTAppApi();
  static IPTServiceMgr* ptService();
  static CPTServicePtr<IPTAccountService> accountService();
  static CPTServicePtr<IPTAppWebService> appWebService();
  static CPTServicePtr<IPTVeltConfService> confService();
  static IVeltMessenger* veltMessenger();
  static INVQPTUserProfile* userProfile();
  static INVQAppContext* appContext();
  static IPBXDataService* PBXDataService();
  static IPBXModule* PBXModule();
  static NotificationSettingMgr* notifySettingMgr();
  static INBPTSettingHelper* ptSettingHelper();
  static IChatDeepLinkHandler* deepLinkHandler();

  static bool isLogin();
  static bool isInMeeting();
  static bool isConfProcess();

  static bool existsSettingsItemValueForKey(const std::string& key);
  static bool getSettingsItemValueForKey(const std::string& key);
  static void setSettingsItemBoolValueForKey(const std::string& key, bool value);
  static std::int32_t getSettingsItemIntValueForKey(const std::string& key);

  static void trackSettingInteractionWithName(std::int32_t name, std::int32_t type, const nlohmann::json& oldValue,
                                              const nlohmann::json& newValue, const nlohmann::json& context);
  static void trackSettingInteractionWithName(std::int32_t name, bool checkboxTypeWithChecked);
};

// True when the account service handle is empty or yields no account profile.
bool isServiceInterfaceMissing(const CPTServicePtr<IPTAccountService>& accountService);
