#pragma once

#include <memory>

#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowDelegate.h"

class VLXProcValueReceiver;

// The main process's effects manager, over the settings service (scene 1)
// and four values the meeting processes publish.
class VLSTVirtualEffectsMgr : public VLVirtualEffectsMgrCore,
                              public IVLSTVirtualEffectsMgr,
                              public VLSTVirtualEffectsWindowDelegate,
                              public VLSTRealisticAvatarProtocol {
 public:
  VLSTVirtualEffectsMgr();
  ~VLSTVirtualEffectsMgr() override;
  // Made and registered (the cross-process values included) on first use.
  static std::shared_ptr<VLSTVirtualEffectsMgr> shared();
  static void load();

  void save3DAvatarSetting(const ps::PS3dAvatarConfig* config) override;
  bool isDeepfakeEffectsDisabled() override;
  bool isMeetingDisableMirror() override;
  bool isImmersiveDisableVB() override;
  bool isVideoCutout() override;
  bool isVideoEnableAlphaMask() override;
  void onGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId& avatarID) override;

  // The render view is not used: the service rotates its default camera.
  void reflectRotate(const std::shared_ptr<NSView>& renderView) override;

  // The service draws the effects: these write its settings (the view is
  // not used; VLSTVirtualEffectsMgrFilters.cpp).
  void runMakeup(const std::shared_ptr<NSView>& view);
  void effectiveCurrentSettingToView(const std::shared_ptr<NSView>& view);
  void invalidateAllMakeup(const std::shared_ptr<NSView>& view) override;
  void resetFaceMakeupSetting() override;
  void selectMakeupFilterWithType(std::int64_t type, std::int64_t index) override;
  void makeApplyAllButtonChecked(bool checked) override;
  void invalidateAllStudioEffectSettingToView(const std::shared_ptr<NSView>& view, bool save);
  void resetStudioEffectSetting() override;

 protected:
  void start() override;
  std::shared_ptr<VLVirtualEffectsPage> makePage() override;
  std::shared_ptr<VLVirtualEffectsWindowBase> makeWindow() override;
  void applyAvatarFromToast(std::int32_t type, std::int32_t index) override;
  ItemModel makeVBModel(const VLVirtualEffectsBackend::BackgroundRecord& record) override;
  ItemModel makeFixedVBTile(std::int64_t itemType) override;
  void restartOwnVideoAfterKeyingSwitch() override;
  bool keyingSwitchNeedsBackend() const override { return false; }
  void saveNoAvatarSetting() override;
  AppliedFilter prepareAppliedFilter(std::int32_t type, std::int32_t index) override;

 private:
  std::shared_ptr<VLXProcValueReceiver> meetingDisableMirrorValue_;
  std::shared_ptr<VLXProcValueReceiver> meetingImmersiveDisableVBValue_;
  std::shared_ptr<VLXProcValueReceiver> meetingVideoCutoutValue_;
  std::shared_ptr<VLXProcValueReceiver> meetingVideoEnableAlphaMaskValue_;
};
