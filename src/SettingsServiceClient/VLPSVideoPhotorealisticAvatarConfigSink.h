/*
 * Declares a receiver without state of its own for the service's realistic-avatar events, each
 * override being one step to the effects adapter.
 */
#pragma once

#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"

// Realistic-avatar callbacks, handed to the effects adapter on the service's thread.
class VLPSVideoPhotorealisticAvatarConfigSink : public ps::IPSVideoPhotorealisticAvatarConfigSink {
 public:
  // The result code is passed on uninterpreted, so telling success from failure is the adapter's
  // task.
  void OnGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId& avatarID) override;
  void OnPhotorealisticAvatarDownloaded(std::uint32_t result, const ps::AvatarId& avatarID) override;
  void OnPhotorealisticAvatarDataBaseUpdated() override;
  void OnPhotorealisticAvatarElementDataBaseUpdated() override;
  void OnPhotorealisticAvatarApplyFailed(std::uint32_t reason) override;
  void OnPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) override;
  void OnPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result,
                                                      const ps::PS3dAvatarElement& elementID) override;
  void OnPhotorealisticAvatarImageModerationChecked() override;
  // The one signed result here, and the one reduced to a bool on its way.
  void OnUploadPhotorealisticAvatarPhoto(std::int32_t result) override;
};
