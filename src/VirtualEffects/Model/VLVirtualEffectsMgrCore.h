#pragma once

#include <memory>

#include "Foundation/NSObject.h"
#include "VirtualEffects/Model/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsBackend.h"

// The one implementation of both effects managers; the copies differ only in
// their backend.
class VLVirtualEffectsMgrCore : public NSObject, public virtual IVLVirtualEffectsMgrBase {
 public:
  // More custom cartoon avatars than this and no new one can be made.
  static constexpr std::int64_t kCartoonAvatarLimit = 24;

  explicit VLVirtualEffectsMgrCore(std::unique_ptr<VLVirtualEffectsBackend> backend);
  ~VLVirtualEffectsMgrCore() override;

  bool isVideoVBEnable() override;
  bool isVideoVirtualBkgndLocked() override;
  bool isForceEnableVideoVirtualBkgnd() override;
  bool isDynamicVideoVirtualBkgndEnabled() override;
  bool isGenerativeAIVBEnabled() override;
  bool is3DAvatarEnabled() override;
  bool isAnimal3DAvatarEnabled() override;
  bool isCustom3DAvatarEnabled() override;
  bool isFaceMakeupEnabled() override;
  bool isStudioEffectsEnabled() override;
  std::int64_t humanCartoonAvatarCount() override;
  bool isCartoonAvatarReachedLimit() override;

  bool canSupport3DAvatarEffect() override;
  bool canSupportFaceMakeup() override;
  bool isDeviceSupportAttentionLight() override;
  bool isSupportGreenVirtualBackgroundVideo() override;
  bool isSupportSmartVirtualBackgroundVideo() override;
  bool isSupportSmartVirtualBackground() override;
  bool isSupportBlurVirtualBackground() override;

  bool shouldShowPoseCorrectionSetting() override;
  bool isPoseCorrectionEnabled() override;
  void enablePoseCorrection(bool enable) override;
  bool isAttentionLightEnabled() override;
  void enableAttentionLight(bool enable) override;

  bool is3DAvatarOpened() override;
  bool isLipsyncOpened() override;
  bool avatarSettingIsUsePhotorealisticAvatar() override;
  bool isImmersiveDisableVB() override;
  bool isVBSettingEffective() override;
  bool vbSettingIsUseBlur() override;
  bool vbSettingIsUseSmartVB() override;
  std::optional<NSColor> getVBReplaceColor() override;
  NSSize dynamicItemSizeWithMinItemWidth(double minWidth, double maxWidth, double aspectRatio,
                                         double contentWidth) override;
  double calculateVideoSettingHeight() override;

  VLVirtualEffectsBackend& backend() { return *backend_; }

 protected:
  // Switches count any non-zero answer; capabilities and states only 1.
  bool switchOn(VLVEPolicySwitch which);
  bool switchExactlyOne(VLVEPolicySwitch which);
  bool supports(VLVECapability which);

 private:
  // Logs the capability's answer (and, when asked, that the system is new enough).
  bool supportsLogged(VLVECapability which, const char* function, bool logSystemVersion, bool nameFunction);

  std::unique_ptr<VLVirtualEffectsBackend> backend_;
};
