#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"

class NSImage;
class NSView;
class VLVirtualEffectsItemModelBase;
class VLVirtualEffectsPage;

// The operations both effects managers answer. Callers fetch the manager of
// their process from the router on every call and never keep it. A protocol
// stand-in that does not answer a query answers NO, 0 or nil.
class IVLVirtualEffectsMgrBase {
 public:
  virtual ~IVLVirtualEffectsMgrBase() = default;

  // Pages and the stand-alone window.
  virtual std::shared_ptr<VLVirtualEffectsPage> newViewControllerWithScene(std::int64_t scene) {
    (void)scene;
    return nullptr;
  }
  virtual void showVirtualEffectsWindow() {}
  // Closes the stand-alone Background & Effects window when it is open.
  virtual void closeVirtualEffectsWindow() = 0;
  virtual void showVB() {}
  virtual void showFilters() {}
  virtual void showAvatar() {}
  virtual void showVirtualEffects() {}
  virtual void reloadDataIfNeed() {}
  virtual void greenScreenStateChanged() {}
  virtual bool isHumanAvatarWindowShowing() { return false; }
  virtual void closeColorPanelIfNeed() {}

  // Host events.
  virtual void onMyVideoDeviceRunStarted(const std::shared_ptr<NSView>& renderView, std::int32_t type,
                                         const std::string& device) {
    (void)renderView, (void)type, (void)device;
  }
  virtual void myselfMergedStatusChangedWhenSharingDoc() {}
  virtual void onImmersiveVideoUpdated() {}
  virtual void onVideoEffectsDisabledForDeepfakeChanged(bool disabled) { (void)disabled; }
  virtual void onCustom3DAvatarDataUpdated() {}
  virtual void onNeedPromptBiometricDisclaimer() {}
  virtual void tmpCancelVB() {}
  virtual void reflectAllVirtualEffects() {}
  virtual void refreshEffects() {}

  // The manager's alerts.
  virtual void closeAvatarLegalAlertIfNeed() {}
  virtual void showAvatarApplyFailedAlert() {}
  virtual void closeAvatarApplyFailedAlert() {}
  virtual void showVideoModelDownloadingAlert() {}
  virtual void closeVideoModelDownloadingAlert() {}
  virtual bool canAutoApplyAvatarButNotAgreeLegal() { return false; }

  // Layout and telemetry.
  // Height of the Appearance tile; 0 without the backend.
  virtual double calculateVideoSettingHeight() { return 0; }
  // Grid cells of a row contentWidth wide: as many columns as fit at maxWidth,
  // widened to fill the row, fewer only below minWidth.
  virtual NSSize dynamicItemSizeWithMinItemWidth(double minWidth, double maxWidth, double aspectRatio,
                                                 double contentWidth) {
    (void)minWidth, (void)maxWidth, (void)aspectRatio, (void)contentWidth;
    return {};
  }
  virtual void trackVESettingInteractionWithNameChecked(std::int32_t name, bool checked) { (void)name, (void)checked; }
  virtual void trackVESettingInteractionWithName(std::int32_t name, const std::string& context) {
    (void)name, (void)context;
  }

  // Backgrounds. The avatar setting's record differs per process: each
  // copy's protocol declares save3DAvatarSetting.
  using ItemModel = std::shared_ptr<VLVirtualEffectsItemModelBase>;
  // Whether the media-processing component is ready, and why not.
  using PinholeCompletion = std::function<void(bool ready, std::int64_t reason)>;
  virtual std::vector<ItemModel> vbItems() { return {}; }
  virtual void saveVBSettingWithItem(const ItemModel& item) { (void)item; }
  virtual void saveVBSettingForIsUseSmartVB(bool isUseSmartVB) { (void)isUseSmartVB; }
  virtual void saveVBSettingToNoneIfNeed() {}
  virtual void selectVBItemById(const std::string& itemID, const std::string& eventID) { (void)itemID, (void)eventID; }
  virtual void onRemoveVirtualBackground() {}
  virtual void onSetVirtualBackgroundBlur() {}
  virtual void resetAvatarSetting() {}
  virtual void checkPinHoleUpdateCompletion(PinholeCompletion completion) { (void)completion; }
  virtual bool deleteVBItemWithModel(const ItemModel& item) {
    (void)item;
    return false;
  }
  virtual void downloadVBOriginalForItem(const ItemModel& item) { (void)item; }
  virtual void onVirtualBkgndDownloadResult(const std::string& path, std::int64_t result) { (void)path, (void)result; }
  virtual void selectLastVBItem() {}
  // The checked image's path (nil: use the original), and its thumbnail.
  virtual std::optional<std::string> checkAndResolveSizeImage(const std::string& imagePath,
                                                              std::shared_ptr<NSImage>* thumbnail) {
    (void)imagePath, (void)thumbnail;
    return std::nullopt;
  }
  virtual std::optional<std::string> resizeImageProportionally(const std::shared_ptr<NSImage>& image,
                                                               double maxLongSide) {
    (void)image, (void)maxLongSide;
    return std::nullopt;
  }
  virtual void onVirtualBkgndCheckDuplicateAddResult(bool result, const std::string& filePath,
                                                     const std::string& sha256Str, const std::string& eventID) {
    (void)result, (void)filePath, (void)sha256Str, (void)eventID;
  }
  virtual void setVappVBWithPath(const std::string& path, const std::string& imageName, bool isVBGen,
                                 const std::string& eventID) {
    (void)path, (void)imageName, (void)isVBGen, (void)eventID;
  }
  // Keying for one render view is not the manager's: both answer NO.
  virtual bool enableGreenVB(bool enable, const std::shared_ptr<NSView>& view) {
    (void)enable, (void)view;
    return false;
  }
  virtual bool enableSmartVB(bool enable, const std::shared_ptr<NSView>& view) {
    (void)enable, (void)view;
    return false;
  }
  virtual void onUpdateVideoMirrorStatus() {}

  // Filters and studio effects.
  virtual void invalidateAllMakeup(const std::shared_ptr<NSView>& view) { (void)view; }
  virtual void resetFaceMakeupSetting() {}
  virtual void resetStudioEffectSetting() {}
  virtual void onAddMakeupFilter() {}
  virtual void onDeleteMakeupFilter() {}
  virtual void selectMakeupFilterWithType(std::int64_t type, std::int64_t index) { (void)type, (void)index; }
  virtual void makeApplyAllButtonChecked(bool checked) { (void)checked; }
  virtual bool couldSelectVideoFilter() { return false; }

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
  // Nil when the meeting's interface is missing.
  virtual std::optional<NSColor> getVBReplaceColor() { return std::nullopt; }

  // YES while the page's colour picker for the green screen is active.
  virtual bool isPickingVBColor() { return false; }
  virtual void setIsPickingVBColor(bool picking) { (void)picking; }
};
