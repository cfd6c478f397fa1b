#pragma once

#include <memory>

#include "VirtualEffects/Model/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

class VLXProcValueReceiver;

// The main process's effects manager, over the settings service (scene 1)
// and four values the meeting processes publish.
class VLSTVirtualEffectsMgr : public VLVirtualEffectsMgrCore, public IVLSTVirtualEffectsMgr {
 public:
  VLSTVirtualEffectsMgr();
  ~VLSTVirtualEffectsMgr() override;
  // Made and started (the cross-process values) on first use.
  static std::shared_ptr<VLSTVirtualEffectsMgr> shared();
  static void load();

  void closeVirtualEffectsWindow() override;
  bool isDeepfakeEffectsDisabled() override;
  bool isMeetingDisableMirror() override;
  bool isImmersiveDisableVB() override;
  bool isVideoCutout() override;
  bool isVideoEnableAlphaMask() override;

  // Reloads the pages on screen; counts the reloads asked for.
  void reloadDataIfNeed();
  int reloadRequestCountForTesting() const { return reloadRequests_; }

 private:
  void startReceivingValues();

  std::shared_ptr<VLXProcValueReceiver> meetingDisableMirrorValue_;
  std::shared_ptr<VLXProcValueReceiver> meetingImmersiveDisableVBValue_;
  std::shared_ptr<VLXProcValueReceiver> meetingVideoCutoutValue_;
  std::shared_ptr<VLXProcValueReceiver> meetingVideoEnableAlphaMaskValue_;
  int reloadRequests_ = 0;
};
