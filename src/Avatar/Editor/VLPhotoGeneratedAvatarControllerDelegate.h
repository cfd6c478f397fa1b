#pragma once

#include "Egret/BskVideoEffects.h"

// The avatar creator manager as the photo-generated container's delegate.
class VLPhotoGeneratedAvatarControllerDelegate {
 public:
  virtual ~VLPhotoGeneratedAvatarControllerDelegate() = default;
  // The avatar to open in the editor: the one just made, or {-1, -1} for a new one.
  virtual void editAvatar(const AvatarId& avatarID) = 0;
};
