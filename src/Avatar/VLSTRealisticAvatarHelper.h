#pragma once

#include <cstdint>
#include <memory>

#include "Foundation/NSObject.h"
#include "ps/PSTypes.h"

// The main process's facade over the settings service's photorealistic
// avatars (scene 1). Every answer is NO, 0 or null when the interface behind
// it is missing.
class VLSTRealisticAvatarHelper : public NSObject {
 public:
  static constexpr std::int64_t kAvatarLimit = 9;
  static constexpr const char* kVideoModelName = "3dgs_avatar";

  static std::shared_ptr<VLSTRealisticAvatarHelper> shared();

  // Closed in this build; a test may open it.
  bool isPhotorealisticAvatarEnabled() const { return enabledForTesting_; }
  void setPhotorealisticAvatarEnabledForTesting(bool enabled) { enabledForTesting_ = enabled; }
  bool canDeviceSupportPhotorealisticAvatar();
  std::int64_t getAvatarsCount();
  const ps::PSPhotorealisticAvatarItem* getAvatarByIndex(std::int64_t index);
  bool isRealisticAvatarReachedLimit() { return getAvatarsCount() > kAvatarLimit; }
  bool isAvatarDataReady(const ps::AvatarId* avatarID);
  bool isDownloadingAvatar(const ps::AvatarId* avatarID);
  bool downloadAvatar(const ps::AvatarId* avatarID);
  bool isVideoModelDownloaded();
  bool isVideoModelDownloading();
  bool downloadVideoModel();

 private:
  bool enabledForTesting_ = false;
};
