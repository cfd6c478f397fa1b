#pragma once

#include <vector>

#include "Egret/BskDeviceInfo.h"
#include "Egret/BskVideoEffects.h"
#include "Plover/CStringT.h"

// The meeting's video interface, as far as the settings use it.
class IBskVideoAPI {
 public:
  virtual ~IBskVideoAPI() = default;
  virtual void GetCameraList(std::vector<BskDeviceInfo*>& devices) = 0;
  virtual void GetDefaultCameraId(Bsk::CStringT<char>& deviceID) = 0;
  // The camera in use; empty for none.
  virtual Bsk::CStringT<char> GetCurrentCameraId() = 0;
  virtual int SelectCamera(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) = 0;

  // What the machine can do: 1 when supported.
  virtual int CanSupportBlurVirtualBackground(std::int32_t option) = 0;
  virtual int CanSupportSmartVirtualBackground(std::int32_t option) = 0;
  virtual int CanSupportSmartVirtualBackgroundVideo(std::int32_t option) = 0;
  virtual int CanSupportGreenVirtualBackgroundVideo(std::int32_t option) = 0;
  virtual int CanSupport3DAvatarEffect(std::int32_t option) = 0;
  virtual int CanSupportFaceMakeup(std::int32_t option) = 0;
  virtual int CanSupportPortraitLighting(std::int32_t option) = 0;
  virtual int CanSupportPoseCorrection(std::int32_t option) = 0;
  // A feature's status by its name ("pose_correction"): 1 while available.
  virtual std::int32_t GetStatusByName(const Bsk::CStringT<char>& name) = 0;

  // The stored background, read as a copy and written whole.
  virtual void GetVideoBkgndSetting(BskVideoBkgndSetting& setting) = 0;
  virtual void SetVideoBkgndSetting(const BskVideoBkgndSetting& setting) = 0;
  virtual Bsk3DAvatarSetting Get3DAvatarSetting() = 0;
  virtual void Set3DAvatarSetting(const Bsk3DAvatarSetting& setting) = 0;
  // 1 while an avatar is applied; 1 while its lip sync runs.
  virtual int Is3DAvatarApplied() = 0;
  virtual int IsLipsyncRunning() = 0;

  // Sub-interfaces; null when the meeting lacks them.
  virtual IBskVideoSettingAPI* GetVideoSettingAPI() = 0;
  virtual IBskCustomAvatarDataAPI* GetCustomAvatarDataAPI() = 0;
  virtual IBskPhotorealisticAvatarAPI* GetPhotorealisticAvatarAPI() = 0;
};
