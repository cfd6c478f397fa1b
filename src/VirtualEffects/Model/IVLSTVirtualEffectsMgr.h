#pragma once

#include "VirtualEffects/Model/IVLVirtualEffectsMgrBase.h"

// Router protocol of the main-process effects manager.
class IVLSTVirtualEffectsMgr : public virtual IVLVirtualEffectsMgrBase {
 public:
  ~IVLSTVirtualEffectsMgr() override = default;
  // Closes the stand-alone Background & Effects window when it is open.
  virtual void closeVirtualEffectsWindow() = 0;

  virtual bool isDeepfakeEffectsDisabled() { return false; }
  // What the meeting processes published; NO before any of them did.
  virtual bool isMeetingDisableMirror() { return false; }
  virtual bool isVideoCutout() { return false; }
  virtual bool isVideoEnableAlphaMask() { return false; }
};
