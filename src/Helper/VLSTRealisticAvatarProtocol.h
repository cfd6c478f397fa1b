/*
 * Gives router targets a set of avatar callbacks with empty default bodies, so a target overrides
 * just the events it needs.
 */
#pragma once

#include <cstdint>

#include "ps/PSTypes.h"

// Router events the effects adapter posts about photorealistic avatars in
// the main process; every method is optional.
class VLSTRealisticAvatarProtocol {
 public:
  // Virtual, so an implementer can be destroyed through a pointer to this type.
  virtual ~VLSTRealisticAvatarProtocol() = default;
  // The casts to void only mark the parameters as used. An override must repeat the exact
  // parameter types, or it becomes a separate function and this empty body still runs.
  virtual void onGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId& avatarID) {
    (void)result, (void)avatarID;
  }
  virtual void onPhotorealisticAvatarDataBaseUpdated() {}
  virtual void onPhotorealisticAvatarElementDataBaseUpdated() {}
  virtual void onPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) { (void)result; }
  virtual void onPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result,
                                                              const ps::PS3dAvatarElement& elementID) {
    (void)result, (void)elementID;
  }
  virtual void onPhotorealisticAvatarImageModerationChecked() {}
  // Reports a plain bool, unlike the callbacks above that carry a numeric result.
  virtual void onUploadPhotorealisticAvatarPhoto(bool success) { (void)success; }
  virtual void onVideoModelDownloaded(bool success) { (void)success; }
  virtual void onBioInfoVerifyStatusChanged(const ps::PSBioInfoVerifyStatusInfo& statusInfo) { (void)statusInfo; }
  virtual void onBioInfoVerifyInternalError(const ps::PSBioInfoVerifyErrorInfo& errorInfo) { (void)errorInfo; }
  // The avatar-creation window should close.
  virtual void closeAIAvatarCreatingWindowIfNeed() {}
};
