#pragma once

#include "Plover/CStringT.h"

// Callbacks of the main application's web service, on the service's thread.
class IPTAppWebServiceSink {
 public:
  virtual ~IPTAppWebServiceSink() = default;
  // One of the user's sessions was signed out elsewhere.
  virtual void OnKickoutDevice(const Bsk::CStringT<char>& deviceInfo, unsigned int result) {
    (void)deviceInfo, (void)result;
  }
};
