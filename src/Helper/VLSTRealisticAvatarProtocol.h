#pragma once

#include <cstdint>

#include "ps/PSTypes.h"

// Router events the effects adapter posts about photorealistic avatars in
// the main process.
class VLSTRealisticAvatarProtocol {
 public:
  virtual ~VLSTRealisticAvatarProtocol() = default;
  virtual void onGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId& avatarID) {
    (void)result, (void)avatarID;
  }
};
