#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "App/HostEventProtocols.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSObject.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

class VLAlertPanel;
class VLDelayCall;

// The end of a download of a background's original, posted on the main
// thread with the manager as object.
extern const char* const VLVirtualBackgroundDownloadDidFinishNotification;
extern const char* const VLVirtualBackgroundDownloadResultKey;
extern const char* const VLVirtualBackgroundDownloadPathKey;
extern const char* const VLVirtualBackgroundDownloadGUIDKey;
class VLToast;

// The one implementation of both effects managers; the copies differ in
// their backend and in the few steps each copy overrides.
class VLVirtualEffectsMgrCore : public NSObject,
                                public virtual IVLVirtualEffectsMgrBase,
                                public VLLoginProtocol,
                                public VLMeetingProtocol,
                                public virtual VLVirtualEffectsWindowDelegate {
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

  // The backend is the copy's, made once for the process.
  explicit VLVirtualEffectsMgrCore(VLVirtualEffectsBackend& backend);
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

  // Backgrounds: applying, the list, deleting and downloading originals.
  void saveVBSettingWithItem(const ItemModel& item) override;
  void saveVBSettingForIsUseSmartVB(bool isUseSmartVB) override;
  void saveVBSettingToNoneIfNeed() override;
  bool enableAndUpdateVBSetting();
  bool selectVBItemById(const std::string& itemID);
  // The apps platform's request: answered 1 or 0 once the component is
  // ready, 2 when a newer request supersedes it.
  void selectVBItemById(const std::string& itemID, const std::string& eventID) override;
  // Makes sure the media-processing component is installed; one request
  // waits at a time.
  void checkPinHoleUpdateCompletion(PinholeCompletion completion) override;
  bool hasPendingVeltAppCompletion() const { return static_cast<bool>(veltAppCompletion_); }
  void onRemoveVirtualBackground() override;
  void onSetVirtualBackgroundBlur() override;
  void onUpdateVideoMirrorStatus() override { reloadDataIfNeed(); }
  void OnUpdateVideoMirrorStatus() { reloadDataIfNeed(); }
  void resetAvatarSetting() override;
  std::vector<ItemModel> vbItems() override;
  ItemModel buildAddActionModel();
  ItemModel buildCreateActionModel();
  bool deleteVBItemWithModel(const ItemModel& item) override;
  static ItemModel findNextValidVBItemFromArray(const std::vector<ItemModel>& items, std::int64_t index);
  void selectLastVBItem() override;
  void downloadVBOriginalForItem(const ItemModel& item) override;
  void onVirtualBkgndDownloadResult(const std::string& path, std::int64_t result) override;

  // Importing images and videos.
  std::optional<std::string> checkAndResolveSizeImage(const std::string& imagePath,
                                                      std::shared_ptr<NSImage>* thumbnail) override;
  std::optional<std::string> resizeImageProportionally(const std::shared_ptr<NSImage>& image,
                                                       double maxLongSide) override;
  static bool fileIsImageType(const std::string& extension);
  void addVappVB(const std::string& path, const std::string& imageName, bool isVBGen, const std::string& eventID);
  void addVappVBImage(const std::string& path, const std::string& imageName, bool isVBGen, const std::string& eventID);
  bool addVappVBVideo(const std::string& path);
  void setVappVBWithPath(const std::string& path, const std::string& imageName, bool isVBGen,
                         const std::string& eventID) override;
  void onVirtualBkgndCheckDuplicateAddResult(bool result, const std::string& filePath, const std::string& sha256Str,
                                             const std::string& eventID) override;

  // The consent prompt and the two photorealistic-avatar alerts
  // (VLVirtualEffectsMgrAlerts.cpp): free-standing, built once and reused.
  bool checkPopFaceLegalAlertIfNeed();
  void onNeedPromptBiometricDisclaimer() override;
  void agreeBiometricDisclaimer();
  void disagreeBiometricDisclaimer();
  void closeAvatarLegalAlertIfNeed() override;
  bool canAutoApplyAvatarButNotAgreeLegal() override;
  void showAvatarApplyFailedAlert() override;
  void closeAvatarApplyFailedAlert() override;
  void showVideoModelDownloadingAlert() override;
  void closeVideoModelDownloadingAlert() override;
  const std::shared_ptr<VLAlertPanel>& avatarLegalAlert() const { return avatarLegalAlert_; }
  const std::shared_ptr<VLAlertPanel>& avatarApplyFailedAlert() const { return avatarApplyFailedAlert_; }
  const std::shared_ptr<VLAlertPanel>& videoModelDownloadingAlert() const { return videoModelDownloadingAlert_; }

  // Filters (VLVirtualEffectsMgrFilters.cpp; the copies apply them).
  bool couldSelectVideoFilter() override;
  // The policy, the machine and the media-processing component allow a
  // filter on a preview (each refusal logged).
  bool mayRunMakeup();
  void onAddMakeupFilter() override { reloadDataIfNeed(); }
  void onDeleteMakeupFilter() override { reloadDataIfNeed(); }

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

  VLVirtualEffectsBackend& backend() { return backend_; }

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
  // The copy's background tiles: from a host record (nil when it gives
  // none), and the fixed None, Blur, Add and Create tiles.
  virtual ItemModel makeVBModel(const VLVirtualEffectsBackend::BackgroundRecord& record) = 0;
  virtual ItemModel makeFixedVBTile(std::int64_t itemType) = 0;
  // After a keying switch: the user's own video restarts.
  virtual void restartOwnVideoAfterKeyingSwitch() = 0;
  // The main copy still signals and restarts without its configuration.
  virtual bool keyingSwitchNeedsBackend() const = 0;
  // Stores the copy's "no avatar" record.
  virtual void saveNoAvatarSetting() = 0;
  // An applied filter's record: gone, ready, or its download just started.
  enum class AppliedFilter { Missing, Ready, DownloadStarted };
  virtual AppliedFilter prepareAppliedFilter(std::int32_t type, std::int32_t index) = 0;
  // YES when the media-processing component is installed.
  static bool isPinholeInstalled();

  // Switches count any non-zero answer; capabilities and states only 1.
  bool switchOn(VLVEPolicySwitch which);
  bool switchExactlyOne(VLVEPolicySwitch which);
  bool supports(VLVECapability which);

 private:
  // Logs the capability's answer (and, when asked, that the system is new enough).
  bool supportsLogged(VLVECapability which, const char* function, bool logSystemVersion, bool nameFunction);
  template <class F>
  void forEachVisiblePage(F&& call);
  void closeEverythingShown();
  void answerVapp(std::uint64_t result, const std::string& eventID);
  // Hands the pending request its answer and forgets it, so it is answered once.
  void answerVeltAppCompletion(bool ready, std::int64_t reason);
  // Record tiles in the host's order; with states, for the grid.
  std::vector<ItemModel> recordTiles(bool withStates);

  VLVirtualEffectsBackend& backend_;
  bool isPickingVBColor_ = false;
  std::map<std::int64_t, std::weak_ptr<VLVirtualEffectsPage>> viewControllersMap_;
  std::shared_ptr<VLVirtualEffectsWindowBase> window_;
  std::unique_ptr<VLDelayCall> reloadVEUICall_;
  std::shared_ptr<VLAlertPanel> avatarLegalAlert_;
  std::shared_ptr<VLAlertPanel> avatarApplyFailedAlert_;
  std::shared_ptr<VLAlertPanel> videoModelDownloadingAlert_;
  PinholeCompletion veltAppCompletion_;
};
