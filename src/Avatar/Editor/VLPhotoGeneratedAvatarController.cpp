#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"

void VLPhotoGeneratedAvatarController::editAvatarForTesting(AvatarId avatarID) {
  if (auto d = delegate_.lock()) d->editAvatar(avatarID);
}
