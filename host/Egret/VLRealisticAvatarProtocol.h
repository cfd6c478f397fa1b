#pragma once

#include <cstdint>

#include "Egret/BskVideoEffects.h"

// Router events the meeting posts about photorealistic avatars.
class VLRealisticAvatarProtocol {
 public:
  virtual ~VLRealisticAvatarProtocol() = default;
  virtual void onGeneratePhotorealisticAvatar(std::uint32_t result, const AvatarId& avatarID) {
    (void)result, (void)avatarID;
  }
  // The video model photorealistic avatars need ("3dgs_avatar") arrived or failed.
  virtual void onVideoModelDownloaded(bool success) { (void)success; }
};
