#pragma once

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoDeviceMgrSink {
 public:
  virtual ~IPSVideoDeviceMgrSink() = default;
  virtual void OnVideoDeviceAdded(const Bsk::CStringT<char>& deviceID) { (void)deviceID; }
  virtual void OnVideoDeviceRemoved(const Bsk::CStringT<char>& deviceID) { (void)deviceID; }
  virtual void OnVideoDeviceRunStarted(const Bsk::CStringT<char>& deviceID) { (void)deviceID; }
  virtual void OnBioInfoVerifyStatusChanged(const Bsk::CStringT<char>& deviceID,
                                            const PSBioInfoVerifyStatusInfo& status) {
    (void)deviceID, (void)status;
  }
  virtual void OnBioInfoVerifyInternalError(const Bsk::CStringT<char>& deviceID,
                                            const PSBioInfoVerifyErrorInfo& error) {
    (void)deviceID, (void)error;
  }
};

}  // namespace ps
