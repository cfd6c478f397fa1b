#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "App/HostEventProtocols.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSObject.h"
#include "VirtualEffects/Model/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsBackend.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

class VLDelayCall;
class VLToast;

// The one implementation of both effects managers; the copies differ in
// their backend and in the few steps each copy overrides.
class VLVirtualEffectsMgrCore : public NSObject,
                                public virtual IVLVirtualEffectsMgrBase,
                                public VLLoginProtocol,
                                public VLMeetingProtocol,
                                public VLVirtualEffectsWindowDelegate {
 public:
  // More custom cartoon avatars than this and no new one can be made.
  static constexpr std::int64_t kCartoonAvatarLimit = 24;
  // Page scenes.
  static constexpr std::int64_t kSceneSettingsTab = 1;
  static constexpr std::int64_t kSceneWindow = 2;
  static constexpr std::int64_t kSceneHostPage = 3;
  // The host's run type of own video running for a share.
  static constexpr std::int32_t kRunTypeShare = 2;
  // Reloads after avatar data changes wait this long, coalesced.
  static constexpr double kAvatarReloadDelay = 1.0;
  static constexpr double kToastDuration = 10.0;

  explicit VLVirtualEffectsMgrCore(std::unique_ptr<VLVirtualEffectsBackend> backend);
  ~VLVirtualEffectsMgrCore() override;

  // Pages and the stand-alone window.
  std::shared_ptr<VLVirtualEffectsPage> newViewControllerWithScene(std::int64_t scene) override;
  void showVirtualEffectsWindow() override;
  void closeVirtualEffectsWindow() override;
  void showVB() override;
  void showFilters() override;
  void showAvatar() override;
  void showVirtualEffects() override;
  void reloadDataIfNeed() override;
  void updatePreview();
  void greenScreenStateChanged() override;
  bool isHumanAvatarWindowShowing() override;
  void closeColorPanelIfNeed() override;
  void virtualEffectsWindowDidClose(VLVirtualEffectsWindowBase& window) override;
  // The page recorded for a scene, if it is still alive.
  std::shared_ptr<VLVirtualEffectsPage> pageForScene(std::int64_t scene) const;
  // The live pages by scene, ascending.
  std::map<std::int64_t, std::shared_ptr<VLVirtualEffectsPage>> pages() const;
  const std::shared_ptr<VLVirtualEffectsWindowBase>& virtualEffectsWindow() const { return window_; }

  // Host events.
  void onMyVideoDeviceRunStarted(const std::shared_ptr<NSView>& renderView, std::int32_t type,
                                 const std::string& device) override;
  void myselfMergedStatusChangedWhenSharingDoc() override;
  void onImmersiveVideoUpdated() override;
  void onVideoEffectsDisabledForDeepfakeChanged(bool disabled) override;
  void onCustom3DAvatarDataUpdated() override;
  void tmpCancelVB() override;
  void reflectAllVirtualEffects() override;
  void refreshEffects() override;
  bool enableGreenVB(bool enable, const std::shared_ptr<NSView>& view) override;
  bool enableSmartVB(bool enable, const std::shared_ptr<NSView>& view) override;
  std::shared_ptr<NSView> fetchBindedRenderView();
  // Applies the camera's stored rotation to the render view.
  virtual void reflectRotate(const std::shared_ptr<NSView>& renderView) = 0;
  void noteVBVideoNote(const NSNotification& note);
  void onFaceMakeupThumbDownloaded(const NSNotification& note);
  void removeVBItemWithPath(const std::string& path);
  // A photorealistic avatar was generated (1) or failed (anything else).
  void onGeneratePhotorealisticAvatar(std::uint32_t result, std::int32_t type, std::int32_t index);
  void onShowAvatarFromToast(const std::shared_ptr<NSObject>& sender);

  // Router events.
  void didLogin() override;
  void willLogout() override;
  void onCallStatusChange(long status) override;

  // Telemetry of the effects page.
  void trackVESettingInteractionWithNameChecked(std::int32_t name, bool checked) override;
  void trackVESettingInteractionWithName(std::int32_t name, const std::string& context) override;

  bool isPickingVBColor() override { return isPickingVBColor_; }
  void setIsPickingVBColor(bool picking) override { isPickingVBColor_ = picking; }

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
  // Registrations both copies make once the manager is owned; each copy
  // adds its own after.
  virtual void start();
  // The copy's page and window classes.
  virtual std::shared_ptr<VLVirtualEffectsPage> makePage() = 0;
  virtual std::shared_ptr<VLVirtualEffectsWindowBase> makeWindow() = 0;
  // What a camera start re-applies after the rotation (the meeting's filters
  // and studio effects); nothing in the main process.
  virtual void reflectAllVBRelatedEffectIfAny(const std::shared_ptr<NSView>& renderView) { (void)renderView; }
  // The toast button: apply the generated avatar, then open its page.
  virtual void applyAvatarFromToast(std::int32_t type, std::int32_t index) = 0;

  // Switches count any non-zero answer; capabilities and states only 1.
  bool switchOn(VLVEPolicySwitch which);
  bool switchExactlyOne(VLVEPolicySwitch which);
  bool supports(VLVECapability which);
  const char* name() const { return backend_->managerName(); }

 private:
  // Logs the capability's answer (and, when asked, that the system is new enough).
  bool supportsLogged(VLVECapability which, const char* function, bool logSystemVersion, bool nameFunction);
  template <class F>
  void forEachVisiblePage(F&& call);
  void closeEverythingShown();

  std::unique_ptr<VLVirtualEffectsBackend> backend_;
  bool isPickingVBColor_ = false;
  std::map<std::int64_t, std::weak_ptr<VLVirtualEffectsPage>> viewControllersMap_;
  std::shared_ptr<VLVirtualEffectsWindowBase> window_;
  std::unique_ptr<VLDelayCall> reloadVEUICall_;
};
