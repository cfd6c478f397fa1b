#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideo3dAvatarConfigSink {
 public:
  virtual ~IPSVideo3dAvatarConfigSink() = default;
  virtual void On3dAvatarConfigChanged(PSScene scene, const PS3dAvatarConfig& config, bool mandatory) {
    (void)scene, (void)config, (void)mandatory;
  }
  virtual void On3dAvatarDownloaded(const AvatarId& avatarID, std::int32_t isCustom, std::int32_t status) {
    (void)avatarID, (void)isCustom, (void)status;
  }
  virtual void OnCustom3dAvatarElementDownloaded(const PS3dAvatarElement& element, std::int32_t status) {
    (void)element, (void)status;
  }
  virtual void OnCustom3dAvatarDefaultComponentDownloaded(std::int32_t status) { (void)status; }
  virtual void OnCustom3dAvatarElementListChanged() {}
  virtual void OnCustom3dAvatarListChanged() {}
  virtual void OnCustom3dAvatarDataUpdated(const AvatarId& avatarID) { (void)avatarID; }
  virtual void OnAnimal3dAvatarListChanged() {}
  virtual void OnBiometricDisclaimerNeedToPrompt() {}
};

}  // namespace ps
