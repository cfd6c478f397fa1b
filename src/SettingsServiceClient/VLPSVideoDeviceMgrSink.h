#pragma once

#include "ps/IPSVideoDeviceMgrSink.h"

// The process's one camera sink: camera changes fanned out to every scene's
// video manager, face verification to the adapter and every target, on the
// service's thread.
class VLPSVideoDeviceMgrSink : public ps::IPSVideoDeviceMgrSink {
 public:
  void OnVideoDeviceAdded(const Bsk::CStringT<char>& deviceID) override;
  void OnVideoDeviceRemoved(const Bsk::CStringT<char>& deviceID) override;
  void OnVideoDeviceRunStarted(const Bsk::CStringT<char>& deviceID) override;
  void OnBioInfoVerifyStatusChanged(const Bsk::CStringT<char>& deviceID,
                                    const ps::PSBioInfoVerifyStatusInfo& status) override;
  void OnBioInfoVerifyInternalError(const Bsk::CStringT<char>& deviceID,
                                    const ps::PSBioInfoVerifyErrorInfo& error) override;
};
