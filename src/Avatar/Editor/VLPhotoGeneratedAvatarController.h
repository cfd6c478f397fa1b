#pragma once

#include <memory>

#include "Avatar/Editor/VLPhotoGeneratedAvatarControllerDelegate.h"
#include "Egret/BskVideoEffects.h"
#include "Starling/VLBaseViewController.h"

// The meeting process's photo-generated avatar screens inside the avatar
// window, at their least: a plain view and the owner they end with.
class VLPhotoGeneratedAvatarController : public VLBaseViewController {
 public:
  std::weak_ptr<VLPhotoGeneratedAvatarControllerDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<VLPhotoGeneratedAvatarControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // The screens end on the avatar, as their last step does.
  void editAvatarForTesting(AvatarId avatarID);

 private:
  std::weak_ptr<VLPhotoGeneratedAvatarControllerDelegate> delegate_;
};
