#pragma once

#include <cstdint>
#include <optional>

#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"

// The operations both effects managers answer. Callers fetch the manager of
// their process from the router on every call and never keep it. A protocol
// stand-in that does not answer a query answers NO, 0 or nil.
class IVLVirtualEffectsMgrBase {
 public:
  virtual ~IVLVirtualEffectsMgrBase() = default;

  // Feature switches and limits.
  virtual bool isVideoVBEnable() { return false; }
  virtual bool isVideoVirtualBkgndLocked() { return false; }
  virtual bool isForceEnableVideoVirtualBkgnd() { return false; }
  virtual bool isDynamicVideoVirtualBkgndEnabled() { return false; }
  virtual bool isGenerativeAIVBEnabled() { return false; }
  virtual bool is3DAvatarEnabled() { return false; }
  virtual bool isAnimal3DAvatarEnabled() { return false; }
  virtual bool isCustom3DAvatarEnabled() { return false; }
  virtual bool isFaceMakeupEnabled() { return false; }
  virtual bool isStudioEffectsEnabled() { return false; }
  virtual std::int64_t humanCartoonAvatarCount() { return 0; }
  virtual bool isCartoonAvatarReachedLimit() { return false; }

  // What the machine can do.
  virtual bool canSupport3DAvatarEffect() { return false; }
  virtual bool canSupportFaceMakeup() { return false; }
  virtual bool isDeviceSupportAttentionLight() { return false; }
  virtual bool isSupportGreenVirtualBackgroundVideo() { return false; }
  virtual bool isSupportSmartVirtualBackgroundVideo() { return false; }
  virtual bool isSupportSmartVirtualBackground() { return false; }
  virtual bool isSupportBlurVirtualBackground() { return false; }

  // Pose correction and portrait lighting.
  virtual bool shouldShowPoseCorrectionSetting() { return false; }
  virtual bool isPoseCorrectionEnabled() { return false; }
  virtual void enablePoseCorrection(bool enable) { (void)enable; }
  virtual bool isAttentionLightEnabled() { return false; }
  virtual void enableAttentionLight(bool enable) { (void)enable; }

  // Current state.
  virtual bool is3DAvatarOpened() { return false; }
  virtual bool isLipsyncOpened() { return false; }
  virtual bool avatarSettingIsUsePhotorealisticAvatar() { return false; }
  virtual bool isImmersiveDisableVB() { return false; }
  virtual bool isVBSettingEffective() { return false; }
  virtual bool vbSettingIsUseBlur() { return false; }
  virtual bool vbSettingIsUseSmartVB() { return false; }
  // Grid cells of a row contentWidth wide: as many columns as fit at maxWidth,
  // widened to fill the row, fewer only below minWidth.
  virtual NSSize dynamicItemSizeWithMinItemWidth(double minWidth, double maxWidth, double aspectRatio,
                                                 double contentWidth) {
    (void)minWidth, (void)maxWidth, (void)aspectRatio, (void)contentWidth;
    return {};
  }
  // Height of the Appearance tile; 0 without the backend.
  virtual double calculateVideoSettingHeight() { return 0; }

  // Nil when the meeting's interface is missing.
  virtual std::optional<NSColor> getVBReplaceColor() { return std::nullopt; }
};
