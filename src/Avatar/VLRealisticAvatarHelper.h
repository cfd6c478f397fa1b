#pragma once

#include <cstdint>
#include <memory>

#include "Egret/IBskVideoPhotorealisticAvatarDataMgr.h"
#include "Foundation/NSObject.h"

// The meeting process's facade over the conference's photorealistic avatars.
// Every answer is NO, 0 or null when the interface behind it is missing.
class VLRealisticAvatarHelper : public NSObject {
 public:
  // The user has reached the number of photorealistic avatars allowed.
  static constexpr std::int64_t kAvatarLimit = 9;
  static constexpr const char* kVideoModelName = "3dgs_avatar";

  static std::shared_ptr<VLRealisticAvatarHelper> shared();

  // {-1, -1, 0} without the video interface.
  Bsk3DAvatarSetting get3DAvatarSetting();
  // Closed in this build; a test may open it.
  bool isPhotorealisticAvatarEnabled() const { return enabledForTesting_; }
  void setPhotorealisticAvatarEnabledForTesting(bool enabled) { enabledForTesting_ = enabled; }
  bool canDeviceSupportPhotorealisticAvatar();
  std::int64_t getAvatarsCount();
  const BskPhotorealisticAvatarItem* getAvatarByIndex(std::int64_t index);
  bool isRealisticAvatarReachedLimit() { return getAvatarsCount() > kAvatarLimit; }
  bool isAvatarDataReady(const AvatarId* avatarID);
  bool isDownloadingAvatar(const AvatarId* avatarID);
  bool downloadAvatar(const AvatarId* avatarID);
  bool isVideoModelDownloaded();
  bool isVideoModelDownloading();
  bool downloadVideoModel();

 private:
  bool enabledForTesting_ = false;
};
