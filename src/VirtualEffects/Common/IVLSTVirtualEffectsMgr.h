#pragma once

#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "ps/PSTypes.h"

// Router protocol of the main-process effects manager.
class IVLSTVirtualEffectsMgr : public virtual IVLVirtualEffectsMgrBase {
 public:
  ~IVLSTVirtualEffectsMgr() override = default;

  // Stores the avatar selection of scene 1.
  virtual void save3DAvatarSetting(const ps::PS3dAvatarConfig* config) { (void)config; }
  virtual bool isDeepfakeEffectsDisabled() { return false; }
  // What the meeting processes published; NO before any of them did.
  virtual bool isMeetingDisableMirror() { return false; }
  virtual bool isVideoCutout() { return false; }
  virtual bool isVideoEnableAlphaMask() { return false; }
};
