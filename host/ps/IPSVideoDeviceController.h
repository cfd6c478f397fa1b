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
  // The rotation last applied, in quarter turns (0 to 3 when valid).
  virtual std::int32_t GetRotationAction() = 0;
  virtual int StartBioInfoVerify(const NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& request) = 0;
  virtual int UpdateBioInfoVerify(const NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& request) = 0;
  virtual int StopBioInfoVerify() = 0;
  // The face checks of a picture (the photo's bitmap) within the area; 1
  // when they ran and filled both outputs.
  virtual int GeneratePhotoComplianceInfo(void* picture, const NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT* area,
                                          std::int32_t* status,
                                          NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS* faceStatus) = 0;
  virtual int IsBioInfoVerifying() = 0;
  // The text stays valid until the next call.
  virtual int GetBioInfoVerifyQualityReport(PSBioInfoQualityReport& report) = 0;
};

}  // namespace ps
