#pragma once

#include "App/CPTServicePtr.h"

class INBPTAppAPI;
class IPTAccountService;
class IPTVeltConfService;

// Router singleton of the main application: its API and service handles.
class IVLPTHelper {
 public:
  virtual ~IVLPTHelper() = default;
  virtual INBPTAppAPI* getPTAppApi() = 0;
  virtual CPTServicePtr<IPTAccountService> PTAccountService() = 0;
  virtual CPTServicePtr<IPTVeltConfService> PTAppConfService() = 0;
};
