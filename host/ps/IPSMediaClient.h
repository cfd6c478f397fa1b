#pragma once

#include <cstdint>

#include "ps/IPSMediaClientDeviceProxy.h"
#include "ps/PSTypes.h"

namespace ps {

// What the media engine can do, and the components it is told are ready.
class IPSMediaClient {
 public:
  virtual ~IPSMediaClient() = default;
  // The proxy through which the service asks about installed components; not owned.
  virtual void SetDeviceProxy(IPSMediaClientDeviceProxy* proxy) = 0;
  // Resolution bits the engine supports.
  virtual std::uint8_t GetSupportResolutions() = 0;
  virtual PSFrameResolution GetRecommendedRecordResolution() = 0;
  virtual int IsSupportSmartVirtualBackground(std::int32_t option) = 0;
  virtual int IsSupportSmartVideoVirtualBackground(std::int32_t option) = 0;
  virtual int IsSupport3DAvatarEffect(std::int32_t option) = 0;
  virtual int IsSupportDualMonitor() = 0;
  virtual int IsSupportWallView() = 0;
  virtual int IsSupportPortraitLighting() = 0;
  virtual int IsSupportBlurVirtualBackground(std::int32_t option) = 0;
  virtual int IsSupportGreenVideoVirtualBackground(std::int32_t option) = 0;
  virtual int IsSupportFaceMakeup(std::int32_t option) = 0;
  virtual int IsSupportPoseCorrection(std::int32_t option) = 0;
  virtual int IsSupportPhotorealisticAvatar() = 0;
  // A video capability by number (5: HD); 1 when the machine has it.
  virtual int IsSupportVideoCapability(std::int32_t capability) = 0;
  virtual void NotifyPinholeReady() = 0;
  virtual void NotifyNebulonXReady() = 0;
};

}  // namespace ps
