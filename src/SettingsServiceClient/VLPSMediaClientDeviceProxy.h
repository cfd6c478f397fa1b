#pragma once

#include "ps/IPSMediaClientDeviceProxy.h"

// Answers the service's questions about installed components, on its thread.
class VLPSMediaClientDeviceProxy : public ps::IPSMediaClientDeviceProxy {
 public:
  // The media-processing component (download type 4).
  bool IsPinholeReady() override;
  // The personalised-voice component (download type 6).
  bool IsNebulonXReady() override;
  bool IsVirtualDeviceReady() override;
};
