#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/IPSVideoConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideo3dAvatarConfig;
class IPSVideoBkgndConfig;
class IPSVideoFilterConfig;
class IPSVideoPhotorealisticAvatarConfig;
class IPSVideoStudioEffectConfig;
class IPSVideoWallpaperConfig;
class IPSPersonalWallpaperConfig;

class IPSVideoConfig {
 public:
  virtual ~IPSVideoConfig() = default;
  virtual IPSVideoBkgndConfig* GetVideoBkgndConfig() = 0;
  virtual IPSVideoFilterConfig* GetVideoFilterConfig() = 0;
  virtual IPSVideoStudioEffectConfig* GetVideoStudioEffectConfig() = 0;
  virtual IPSVideo3dAvatarConfig* GetVideo3dAvatarConfig() = 0;
  virtual IPSVideoPhotorealisticAvatarConfig* GetVideoPhotorealisticAvatarConfig() = 0;
  virtual IPSVideoWallpaperConfig* GetVideoWallpaperConfig() = 0;
  virtual IPSPersonalWallpaperConfig* GetPersonalWallpaperConfig() = 0;
  virtual void AddSink(IPSVideoConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoConfigSink* sink) = 0;

  // Settings per scene; queries fill the optional mandatory flag and answer 1 for on.
  virtual int IsConfigReady(PSScene scene) = 0;
  virtual void EnableMirrorMyVideo(PSScene scene, bool enable) = 0;
  virtual int IsMirrorMyVideoEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void EnableFaceBeauty(PSScene scene, bool enable) = 0;
  virtual int IsFaceBeautyEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void SetFaceBeautyStrengthValue(PSScene scene, std::int32_t value) = 0;
  virtual std::int32_t GetFaceBeautyStrengthValue(PSScene scene, bool* mandatory) = 0;
  virtual void EnableLightAdaption(PSScene scene, bool enable) = 0;
  virtual int IsLightAdaptionEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void EnableAutoLightAdaption(PSScene scene, bool enable) = 0;
  virtual int IsAutoLightAdaptionEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void SetLightAdaptionManualValue(PSScene scene, std::int32_t value) = 0;
  virtual std::int32_t GetLightAdaptionManualValue(PSScene scene, bool* mandatory) = 0;
  virtual void EnablePortraitLighting(PSScene scene, bool enable) = 0;
  virtual int IsPortraitLightingEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void EnablePoseCorrection(PSScene scene, bool enable) = 0;
  virtual int IsPoseCorrectionEnabled(PSScene scene, bool* mandatory) = 0;
  // The pose-correction level; the write answers 1 when the service took it.
  virtual int SetPoseCorrectionValue(PSScene scene, std::int32_t value) = 0;
  virtual std::int32_t GetPoseCorrectionValue(PSScene scene, bool* mandatory) = 0;
  // A feature's status by its name ("pose_correction"): 1 while it is available.
  virtual std::int32_t GetStatusByName(const Bsk::CStringT<char>& name) = 0;
  // Video models by name: 1 when present, downloading, or the download accepted.
  virtual int IsVideoModelDownloaded(const Bsk::CStringT<char>& name) = 0;
  virtual int IsVideoModelDownloading(const Bsk::CStringT<char>& name) = 0;
  virtual int DownloadVideoModel(const Bsk::CStringT<char>& name) = 0;
  virtual void EnableAutoFraming(PSScene scene, bool enable, std::int32_t option) = 0;
  virtual int IsAutoFramingEnabled(PSScene scene, std::int32_t option, bool* mandatory) = 0;
  virtual int IsOriginalRatioEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void EnableOriginalRatio(PSScene scene, bool enable) = 0;
  virtual int IsHDVideoEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void EnableHDVideo(PSScene scene, bool enable) = 0;
  virtual std::int32_t GetRecordContentType(PSScene scene, bool* mandatory) = 0;
  virtual void SetRecordContentType(PSScene scene, std::int32_t type) = 0;
  virtual PSRecordLayout GetRecordLayout(PSScene scene, bool* mandatory) = 0;
  virtual void SetRecordLayout(PSScene scene, const PSRecordLayout& layout) = 0;
  // The selected camera of the scene.
  virtual Bsk::CStringT<char> GetVideoDefaultDeviceId(PSScene scene, bool* mandatory) = 0;
  virtual void SetVideoDefaultDeviceId(PSScene scene, const Bsk::CStringT<char>& deviceID) = 0;
  // The same with the camera's name and a third text the caller leaves empty; 1 when stored.
  virtual int SetDefaultVideoDevice(PSScene scene, const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& name,
                                    const Bsk::CStringT<char>& extra) = 0;
  // Rotation actions 0 to 3 stored per camera; Set answers 1 when stored.
  virtual std::int32_t GetVideoCameraRotationAction(const Bsk::CStringT<char>& deviceID) = 0;
  virtual int SetVideoCameraRotationAction(const Bsk::CStringT<char>& deviceID, std::int32_t action) = 0;
  // Switches by feature number (1: hand-gesture capture); the query answers non-zero while on.
  virtual int IsVideoFeatureEnabled(std::int32_t feature, bool* mandatory) = 0;
  virtual void EnableVideoFeature(std::int32_t feature, bool enable) = 0;
  // Non-zero while participants' names show on their videos.
  virtual int IsShowUserNameEnabled(PSScene scene, bool* mandatory) = 0;

  // Photorealistic avatars: 1 when the camera is another maker's virtual
  // camera; the service's avatar-creation mode; the avatar the camera
  // preview shows, which is not the user's stored choice.
  virtual int IsThirdPartyVirtualCamera(const Bsk::CStringT<char>& deviceID) = 0;
  virtual void EnablePhotoAvatarCreateMode(bool enable) = 0;
  virtual void SetPreviewPhotorealisticAvatarConfig(const PS3dAvatarConfig& config) = 0;
};

}  // namespace ps
