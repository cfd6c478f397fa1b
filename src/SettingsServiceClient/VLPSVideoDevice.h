#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSGeometry.h"
#include "SettingsServiceClient/VLPSDevice.h"
#include "ps/PSTypes.h"

namespace ps {
class IPSVideoDeviceController;
}

// A camera of the settings service, and the face verification it runs.
class VLPSVideoDevice : public VLPSDevice {
 public:
  using VLPSDevice::VLPSDevice;
  // Nil for an entry without id; an empty name or alias stays nil.
  static std::shared_ptr<VLPSVideoDevice> initWithVideoDevice(const ps::PSVideoDevice* device, VLPSScene scene);

  // Where the face is expected: a box centred across the picture.
  static NSEdgeInsets expectedFaceAreaPercentage();
  // Modes 0 to 6; anything else is 0 towards the service and -1 from it.
  static std::int32_t bioInfoMode(long mode);
  static long psBioInfoMode(std::int32_t mode);
  static ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY nvqBioInfoForMode(long mode);

  ps::IPSVideoDeviceController* videoDeviceController() const;
  void enableBioInfoVerify(long mode);
  void updateBioInfoVerify(long mode);
  void disableBioInfoVerify();
  bool isBioInfoVerifying();
  // The camera's report as given, read within its stated size.
  std::optional<std::string> avatarQualityReportJSON();
};
