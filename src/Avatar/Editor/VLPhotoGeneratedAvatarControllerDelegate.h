#pragma once

#include "Egret/BskVideoEffects.h"

// The photo-generated screens' owner (the avatar creator manager): the
// screens end by handing it an avatar to edit, {-1, -1} to build one from
// scratch.
class VLPhotoGeneratedAvatarControllerDelegate {
 public:
  virtual ~VLPhotoGeneratedAvatarControllerDelegate() = default;
  virtual void editAvatar(const AvatarId& avatarID) = 0;
};
