#pragma once

#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"

// Realistic-avatar callbacks, handed to the effects adapter on the service's thread.
class VLPSVideoPhotorealisticAvatarConfigSink : public ps::IPSVideoPhotorealisticAvatarConfigSink {
 public:
  void OnGeneratePhotorealisticAvatar(std::int32_t result, const Bsk::CStringT<char>& avatarID) override;
  void OnPhotorealisticAvatarDownloaded(std::int32_t result, const Bsk::CStringT<char>& avatarID) override;
  void OnPhotorealisticAvatarDataBaseUpdated() override;
  void OnPhotorealisticAvatarElementDataBaseUpdated() override;
  void OnPhotorealisticAvatarApplyFailed(std::int32_t reason) override;
  void OnPhotorealisticAvatarPreviewStyleDownloaded(std::int32_t result) override;
  void OnPhotorealisticAvatarPreviewGarmentDownloaded(std::int32_t result,
                                                      const Bsk::CStringT<char>& elementID) override;
  void OnPhotorealisticAvatarImageModerationChecked() override;
  void OnUploadPhotorealisticAvatarPhoto(std::int32_t result) override;
};
