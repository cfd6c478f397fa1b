#pragma once

#include "App/CPTServicePtr.h"

// What a host embedding the client may customise.
struct PTSDKCustomizeInfo {
  int enableVBWithoutLogin = 0;
};

// Interface 23 of the SDK-host service (service 20).
class IPTSDKCustomize : public IPTServiceInterface {
 public:
  virtual void GetCustomizeInfo(PTSDKCustomizeInfo& info) = 0;
};
