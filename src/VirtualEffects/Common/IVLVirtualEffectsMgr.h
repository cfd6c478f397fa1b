#pragma once

#include "Egret/BskVideoEffects.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"

// Router protocol of the meeting-process effects manager.
class IVLVirtualEffectsMgr : public virtual IVLVirtualEffectsMgrBase {
 public:
  ~IVLVirtualEffectsMgr() override = default;

  // Stores the avatar selection and switches avatars on for a kind above 0.
  virtual void save3DAvatarSetting(const Bsk3DAvatarSetting* setting) { (void)setting; }
  virtual bool isFaceMakeupLocked() { return false; }
  virtual bool isPhotoGenerationAvatarEnabled() { return false; }
};
