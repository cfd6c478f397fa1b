/*
 * Gives listeners a base class whose callbacks all do nothing by default, so a target overrides
 * just those it needs. VLPSVideoMgr posts camera events to its scene's context, while
 * VLPSVideoDeviceMgrSink posts face verification unfiltered.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Declarations suffice, as both types appear only inside shared pointers.
class VLPSBioInfoVerifyStatus;
class VLPSDevice;

// Video changes reported by the settings service, on its thread.
class VLPSVideoStatusProtocol {
 public:
  virtual ~VLPSVideoStatusProtocol() = default;
  virtual void psOnRecordLayoutChanged() {}
  virtual void psVideoDeviceChanged() {}
  virtual void psVideoDeviceRunStarted(const std::string& deviceID) { (void)deviceID; }
  // True when the removed camera's id equals the selected one; the id itself is not passed.
  virtual void psVideoDeviceRemovedForCurrentDevice(bool wasActive) { (void)wasActive; }
  // VLPSVideoMgr sends a VLPSVideoDevice here, typed as its base.
  virtual void psVideoDeviceAdded(const std::shared_ptr<VLPSDevice>& device) { (void)device; }
  virtual void psBioInfoVerifyStatusChanged(const std::shared_ptr<VLPSBioInfoVerifyStatus>& status) { (void)status; }
  // The code comes before the id, the reverse of the sink's callback.
  virtual void psBioInfoVerifyInternalError(long errorCode, const std::string& deviceID) {
    (void)errorCode, (void)deviceID;
  }
  virtual void psMirrorMyVideoEnabledStatusChanged() {}
  virtual void psVappStudioPublishingChanged() {}
  virtual void psMySelfInVeltAppImmersiveModeChanged() {}
  virtual void psDeviceHDEnabledStatusChanged() {}
  virtual void psOriginalRatioEnabledStatusChanged() {}
  virtual void psVideoBoundChanged() {}
  virtual void psVideoCameraRotationConfigChanged() {}
  virtual void psFaceBeautyEnabledStatusChanged() {}
  virtual void psFaceBeautyStrengthValueChanged() {}
  virtual void psLightAdaptionEnabledStatusChanged() {}
  virtual void psAutoLightAdaptionEnabledStatusChanged() {}
  virtual void psLightAdaptionManualValueChanged() {}
  virtual void psPortraitLightingEnabledStatusChanged() {}
};
