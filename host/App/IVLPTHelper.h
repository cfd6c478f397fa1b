#pragma once

#include "App/CPTServicePtr.h"

class INBPTAppAPI;
class INBPTSettingHelper;
class INBWebServiceAPI;
class INVQPTUserProfile;
class IPTAccountService;
class IPTAppWebService;
class IPTEventTrackerService;
class IPTVeltConfService;
class IVeltMessenger;

// Router singleton of the main application: its API, service handles and
// service objects. Any of them may be missing (null or empty).
class IVLPTHelper {
 public:
  virtual ~IVLPTHelper() = default;
  virtual INBPTAppAPI* getPTAppApi() = 0;
  virtual CPTServicePtr<IPTAccountService> PTAccountService() = 0;
  virtual CPTServicePtr<IPTVeltConfService> PTAppConfService() = 0;
  virtual CPTServicePtr<IPTAppWebService> PTAppWebService() = 0;
  virtual INBWebServiceAPI* getWebServiceApi() = 0;
  virtual IVeltMessenger* getMessenger() = 0;
  virtual INBPTSettingHelper* getSettingHelper() = 0;
  virtual INVQPTUserProfile* getUserProfile() = 0;
  virtual IPTEventTrackerService* PTEventTrackerService() = 0;
};
