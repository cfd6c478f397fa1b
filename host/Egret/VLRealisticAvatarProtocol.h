#pragma once

#include <cstdint>

#include "Egret/BskBioInfoVerify.h"
#include "Egret/BskVideoEffects.h"
#include "Plover/PhotorealisticAvatarElement.h"

// Router events the meeting posts about photorealistic avatars, on the main
// thread; every method is optional. A result of 1 is success.
class VLRealisticAvatarProtocol {
 public:
  virtual ~VLRealisticAvatarProtocol() = default;
  virtual void onBioInfoVerifyStatusChanged(
      const tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_VERIFY_STATUS_CHANGED& status) {
    (void)status;
  }
  virtual void onBioInfoVerifyInternalError(
      const tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_VERIFY_INTERNAL_ERROR& error) {
    (void)error;
  }
  virtual void onGeneratePhotorealisticAvatar(std::uint32_t result, const AvatarId& avatarID) {
    (void)result, (void)avatarID;
  }
  virtual void onPhotorealisticAvatarDownloaded(std::uint32_t result, const AvatarId& avatarID) {
    (void)result, (void)avatarID;
  }
  virtual void onPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) { (void)result; }
  virtual void onPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result,
                                                              const velt_data::Custom3DAvatarElementId& elementID) {
    (void)result, (void)elementID;
  }
  // The moderation of the uploaded photo is known.
  virtual void onPhotorealisticAvatarImageModerationChecked() {}
  virtual void onUploadPhotorealisticAvatarPhoto(bool success) { (void)success; }
  // The video model photorealistic avatars need ("3dgs_avatar") arrived or failed.
  virtual void onVideoModelDownloaded(bool success) { (void)success; }
  virtual void onPhotorealisticAvatarElementDataBaseUpdated() {}
  virtual void onPhotorealisticAvatarDataBaseUpdated() {}
  // The meeting wants the avatar-creation window closed.
  virtual void closeAIAvatarCreatingWindowIfNeed() {}
};
