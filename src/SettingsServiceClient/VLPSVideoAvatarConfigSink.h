#pragma once

#include "ps/IPSVideo3dAvatarConfigSink.h"

// The 3D-avatar configuration's changes: the effects adapter first, then the
// avatar broadcasts or every scene's avatar manager, on the service's thread.
class VLPSVideoAvatarConfigSink : public ps::IPSVideo3dAvatarConfigSink {
 public:
  void On3dAvatarConfigChanged(ps::PSScene scene, const ps::PS3dAvatarConfig& config, bool mandatory) override;
  void On3dAvatarDownloaded(const ps::AvatarId& avatarID, std::int32_t isCustom, std::int32_t status) override;
  void OnCustom3dAvatarElementDownloaded(const ps::PS3dAvatarElement& element, std::int32_t status) override;
  void OnCustom3dAvatarDefaultComponentDownloaded(std::int32_t status) override;
  void OnCustom3dAvatarElementListChanged() override;
  void OnCustom3dAvatarListChanged() override;
  void OnCustom3dAvatarDataUpdated(const ps::AvatarId& avatarID) override;
  void OnAnimal3dAvatarListChanged() override;
  void OnBiometricDisclaimerNeedToPrompt() override;
};
