#pragma once

#include <cstdint>

#include "ps/PSTypes.h"

namespace ps {

// One camera: its picture, rotation and face verification. Requests answer 1
// when they succeeded.
class IPSVideoDeviceController {
 public:
  virtual ~IPSVideoDeviceController() = default;
  virtual int Is3DAvatarEffectOpened(PSScene scene) = 0;
  virtual int GetCaptureSize(PSVideoCaptureSize& size) = 0;
  virtual int ApplyRotationAction(std::int32_t action) = 0;
  virtual void StartBioInfoVerify(const NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& request) = 0;
  virtual void UpdateBioInfoVerify(const NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& request) = 0;
  virtual void StopBioInfoVerify() = 0;
  virtual int IsBioInfoVerifying() = 0;
  // The text stays valid until the next call.
  virtual int GetBioInfoVerifyQualityReport(PSBioInfoQualityReport& report) = 0;
};

}  // namespace ps
