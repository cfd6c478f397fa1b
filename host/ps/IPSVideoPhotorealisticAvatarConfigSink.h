/*
 * Receives news about photorealistic avatars: generation, downloads, previews, photo upload and
 * moderation. The handlers have empty bodies, so a listener overrides just the events it needs.
 * RealisticAvatarControls calls several of them when a test ends a piece of long work.
 */
#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoPhotorealisticAvatarConfigSink {
 public:
  virtual ~IPSVideoPhotorealisticAvatarConfigSink() = default;
  // finishAvatarGeneration updates the avatar store before this call, so a listener may read the
  // store from here.
  virtual void OnGeneratePhotorealisticAvatar(std::uint32_t result, const AvatarId& avatarID) {
    (void)result, (void)avatarID;
  }
  virtual void OnPhotorealisticAvatarDownloaded(std::uint32_t result, const AvatarId& avatarID) {
    (void)result, (void)avatarID;
  }
  virtual void OnPhotorealisticAvatarDataBaseUpdated() {}
  virtual void OnPhotorealisticAvatarElementDataBaseUpdated() {}
  virtual void OnPhotorealisticAvatarApplyFailed(std::uint32_t reason) { (void)reason; }
  virtual void OnPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) { (void)result; }
  virtual void OnPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result,
                                                              const PS3dAvatarElement& elementID) {
    (void)result, (void)elementID;
  }
  virtual void OnPhotorealisticAvatarImageModerationChecked() {}
  // finishPhotoUpload sends 1 for success and 0 for failure.
  virtual void OnUploadPhotorealisticAvatarPhoto(std::int32_t result) { (void)result; }
};

}  // namespace ps
