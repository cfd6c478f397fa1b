#pragma once

#include <memory>

#include "VirtualEffects/Model/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

// The meeting process's effects manager, over the conference interfaces.
class VLVirtualEffectsMgr : public VLVirtualEffectsMgrCore, public IVLVirtualEffectsMgr {
 public:
  VLVirtualEffectsMgr();
  static std::shared_ptr<VLVirtualEffectsMgr> shared();
  // Binds the router protocol to this class.
  static void load();

  void closeVirtualEffectsWindow() override;
  bool isFaceMakeupLocked() override;
  bool isPhotoGenerationAvatarEnabled() override;
};
