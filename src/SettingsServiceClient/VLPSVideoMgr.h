#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"

class VLPSRecordLayoutModel;
class VLPSVideoConfigSink;
class VLPSVideoDevice;
class VLPSVideoFilterConfigSink;
class VLPSVideoPhotorealisticAvatarConfigSink;
class VLPSVideoStudioEffectConfigSink;
namespace ps {
class IPSVideoConfig;
class IPSVideoDeviceMgr;
}  // namespace ps

// The scene's video settings, cameras and camera rotation; registers the
// effect managers' sinks along with its own and holds a share of the
// process-wide camera sink. Without the interface an operation needs it
// answers NO, 0, nil or an empty list and sends nothing.
class VLPSVideoMgr : public VLPSObject {
 public:
  explicit VLPSVideoMgr(VLPSScene scene);
  ~VLPSVideoMgr() override;
  static std::shared_ptr<VLPSVideoMgr> defaultShared();
  static std::shared_ptr<VLPSVideoMgr> clipsShared();
  // How many scenes hold the process's camera sink.
  static long sharedDeviceMgrSinkRefCount();
  // 1 → 2 → 3 → 0, anything else → 1: a quarter turn further clockwise.
  static std::int32_t nextRotationActionClockwiseFrom(std::int32_t action);

  ps::IPSVideoConfig* videoConfig() const;
  ps::IPSVideoDeviceMgr* videoDeviceMgr() const;

  bool isConfigReady();
  void enableMirrorMyVideo(bool enable);
  bool isMirrorMyVideoEnabled();
  void enableFaceBeauty(bool enable);
  bool isFaceBeautyEnabled();
  void setFaceBeautyStrengthValue(long value);
  long getFaceBeautyStrengthValue();
  void enableLightAdaption(bool enable);
  bool isLightAdaptionEnabled();
  void enableAutoLightAdaption(bool enable);
  bool isAutoLightAdaptionEnabled();
  void setLightAdaptionManualValue(long value);
  long getLightAdaptionManualValue();
  void enablePortraitLighting(bool enable);
  bool isPortraitLightingEnabled();
  bool isPortraitLightingMandatory();
  bool canSupportPortraitLighting();
  bool is3DAvatarEffectOpened();
  void enableAutoFraming(bool enable);
  std::int32_t getRecordContentType();
  void setRecordContentType(std::int32_t type);
  std::shared_ptr<VLPSRecordLayoutModel> recordLayout();
  void setRecordLayout(const std::shared_ptr<VLPSRecordLayoutModel>& layout);

  // Cameras. The selected one is read for the clips scene whatever this
  // manager's scene, and written for its own.
  std::optional<std::string> defaultDeviceStr();
  std::shared_ptr<VLPSVideoDevice> defaultDevice();
  void setDefaultDevice(const std::shared_ptr<VLPSVideoDevice>& device);
  bool isDefaultDeviceNotExisted();
  std::vector<std::shared_ptr<VLPSVideoDevice>> devices();
  std::shared_ptr<VLPSVideoDevice> deviceWithDeviceID(const std::optional<std::string>& deviceID);
  // From the camera sink, for every scene, on the service's thread.
  void deviceAddedWithDeviceID(const std::string& deviceID);
  void deviceRemovedWithDeviceID(const std::string& deviceID);
  void videoDeviceRunStartedWithDeviceID(const std::string& deviceID);
  double videoCaptureHeightToWidthRatio();

  // Rotation of this scene's selected camera.
  std::int32_t defaultVideoDeviceRotation();
  bool rotateDefaultVideoDevice(std::int32_t action);
  bool rotateDefaultVideoDeviceClockwise90();
  bool applyRotationToDefaultVideoDevice();
  bool forceRotateDefaultVideoDeviceToAction(std::int32_t action);

  void registerSink();
  void unregisterSink();
  void registerSharedDeviceMgrSink(ps::IPSVideoDeviceMgr* deviceMgr);
  void unregisterSharedDeviceMgrSink();
  bool registeredSharedDeviceMgrSink() const { return registeredSharedDeviceMgrSink_; }

 private:
  std::string selectedCameraOfScene();
  template <class Apply>
  bool withSelectedController(Apply apply);

  VLPSSharedSinkSlot<VLPSVideoConfigSink> configSink_;
  VLPSSharedSinkSlot<VLPSVideoFilterConfigSink> filterConfigSink_;
  VLPSSharedSinkSlot<VLPSVideoStudioEffectConfigSink> studioEffectConfigSink_;
  VLPSSharedSinkSlot<VLPSVideoPhotorealisticAvatarConfigSink> photorealisticAvatarConfigSink_;
  bool registeredSharedDeviceMgrSink_ = false;
};
