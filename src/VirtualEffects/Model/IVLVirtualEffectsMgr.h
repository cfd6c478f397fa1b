#pragma once

#include "VirtualEffects/Model/IVLVirtualEffectsMgrBase.h"

// Router protocol of the meeting-process effects manager.
class IVLVirtualEffectsMgr : public virtual IVLVirtualEffectsMgrBase {
 public:
  ~IVLVirtualEffectsMgr() override = default;
  // Closes the stand-alone Background & Effects window when it is open.
  virtual void closeVirtualEffectsWindow() = 0;

  virtual bool isFaceMakeupLocked() { return false; }
  virtual bool isPhotoGenerationAvatarEnabled() { return false; }
};
