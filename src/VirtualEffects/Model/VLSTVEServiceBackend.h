/*
 * Declares the backend that answers the virtual-effects interface from the settings service and
 * keeps no data members, so state lives in the service and not in the object. Callers work through
 * the base class; the overrides cover effects, filters, studio looks, cameras, backgrounds and
 * avatars. Optional results generally separate "no answer" from a real value such as false or 0,
 * and callers should keep the two apart. A few overrides are fixed answers given inline, because
 * they do not vary in this process.
 */
#pragma once

#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"

// The main process's backend: the settings service's interfaces of scene 1.
class VLSTVEServiceBackend : public VLVirtualEffectsBackend {
 public:
  // Scene 1's context.
  const void* eventSender() const override;
  // A label for the interface that capability() asks; the matching operation label comes from
  // capabilityOperationName.
  const char* capabilityInterfaceName() const override { return "mediaClient"; }
  const char* capabilityOperationName(VLVECapability capability) const override;
  // A label only: backgroundSetting reads the value itself from the stored record's type.
  const char* backgroundTypeFieldName() const override { return "vbData.bkg_type"; }

  // This and the next two return the service's raw number. Test for nullopt first, then for the
  // value: an optional holding 0 still converts to true.
  std::optional<std::int64_t> policySwitch(VLVEPolicySwitch which) override;
  std::optional<std::int64_t> capability(VLVECapability which) override;
  std::optional<std::int64_t> cameraOption(VLVECameraOption which) override;
  // Reports nothing back, so a change that could not be made is not visible to the caller.
  void setCameraOption(VLVECameraOption which, bool enable) override;
  std::optional<VLVEAppearanceState> appearanceState() override;
  // The Appearance tile and panel (+Appearance.cpp).
  std::unique_ptr<VLVEAppearanceSettings> appearanceSettings() override;
  std::optional<VLVEAutoFraming> autoFraming() override;
  void enableAutoFraming(bool enable) override;
  bool isVideoCutout() override;
  // Always holds a value in this backend; with no configuration it is the default record.
  std::optional<VLVEBackgroundSetting> backgroundSetting() override;
  std::optional<std::int64_t> cartoonAvatarCount() override;
  bool isAvatarOpened() override;
  // Looks at the default camera's controller, while isAvatarOpened looks at the scene's.
  bool isLipsyncOpened() override;
  bool isSelectedAvatarPhotorealistic() override;
  // Null when no render has an active video source or the active one has no living view.
  std::shared_ptr<NSView> fetchBindedRenderView() override;
  void refreshEffects() override;
  // Pairs are (type, index). This backend returns an empty list, never nullopt, when there is
  // nothing to ask.
  std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> appliedFaceMakeups() override;
  // Worth asking before the list is built, as it checks the context and media client as well as
  // the background configuration.
  bool hasBackgroundListInterfaces() override;
  std::optional<std::vector<BackgroundRecord>> backgroundRecords() override;
  RecordState backgroundRecordState(const BackgroundRecord& record) override;
  // Scans a fresh copy of all records, while findBackgroundByPath is a direct look-up in the
  // service.
  std::optional<BackgroundRecord> findBackgroundByGUID(const std::string& guid) override;
  std::optional<BackgroundRecord> findBackgroundByPath(const std::string& path) override;
  std::optional<bool> removeBackground(const std::string& path) override;
  std::optional<std::int64_t> downloadBackgroundOriginal(const BackgroundRecord& record) override;
  // Read, change, write in one call. The callback runs exactly once, even when the result is false
  // and nothing is stored; it must not be empty, since calling an empty std::function throws.
  bool updateBackgroundSetting(const std::function<void(VLVEBackgroundSetting&)>& change) override;
  std::optional<BackgroundRecord> addBackgroundImage(const ImageAdd& add) override;
  std::optional<BackgroundRecord> addBackgroundVideo(const std::string& path) override;
  // The hash is accepted for the interface's sake and ignored here; the look-up goes by path.
  std::optional<BackgroundRecord> findDuplicate(const std::string& path, const std::string& sha256) override;
  // The main process learns it from the meeting processes; the manager asks them.
  bool isImmersiveDisableVB() override { return false; }
  void reflectRotate(const std::shared_ptr<NSView>& renderView, const vl_log::FunctionField& log) override;

  std::optional<bool> needsBiometricConsent() override;
  bool storeBiometricConsent(bool agreed) override;
  bool isAvatarSelectedForUse() override;
  bool isAutoApplyAvatarOn() override;

  bool isDeepfakeEffectsDisabled() override;
  // Constant, so it says nothing about a single call: the video methods can still answer nullopt
  // when an interface is missing.
  bool hasVideoInterface() override { return true; }
  std::optional<std::vector<VLVEFilterID>> storedFilters() override;
  bool writeFilterSetting(const std::vector<VLVEFilterID>& setting) override;
  bool filterSettingPersist() override;
  bool setFilterSettingPersist(bool persist) override;
  // Records are handed out as untyped pointers, so the caller has to treat them as opaque or know
  // their type.
  std::vector<const void*> filterRecords() override;
  const void* filterRecord(std::int32_t type, std::int32_t index) override;
  std::optional<int> askFilterData(VLVEDataQuestion question, std::int32_t type, std::int32_t index) override;
  std::optional<bool> storedFiltersNeedConsent() override;
  void applyFilterSettingToView(const std::shared_ptr<NSView>& view, const vl_log::FunctionField& log) override;
  void disableFiltersOnView(const std::shared_ptr<NSView>& view, const vl_log::FunctionField& log) override;
  void clearFilterSetting() override;
  std::optional<bool> askBeforeRemovingAppFilter() override;
  void setAskBeforeRemovingAppFilter(bool ask) override;
  std::function<void(std::int32_t type, std::int32_t index)> appFilterRemover() override;
  std::optional<bool> hasStoredStudioEffect() override;
  void applyStudioEffectsToView(const std::shared_ptr<NSView>& view, const vl_log::FunctionField& log) override;
  void removeStudioEffectsFromView(const std::shared_ptr<NSView>& view, bool save,
                                   const vl_log::FunctionField& log) override;
  void clearStudioEffectSetting() override;
  // The flag is a 64-bit value passed to the service unchanged. Clearing it is a separate step;
  // reading does not clear it.
  std::optional<bool> isFirstUseFlagSet(std::uint64_t flag) override;
  void clearFirstUseFlag(std::uint64_t flag) override;
  // nullopt leaves the choice to the caller: it means the stored answer could not be read, not
  // that no question is needed.
  std::optional<bool> needConfirmDeleteBackground() override;
  void setNeedConfirmDeleteBackground(bool ask) override;
  bool openWebSettings() override;
  bool isSignedIn() override;
  bool isMultiJoinSubProcess() override;
  // The main process is no standalone meeting: never asked.
  bool isGovUserInStandaloneMeeting() override { return false; }
  bool studioSettingPersist() override;
  void setStudioSettingPersist(bool persist) override;

  // The studio rows (+Studio.cpp).
  std::int32_t studioCategory(VLStudioEffect effect) override;
  // The service's list kinds are its keys.
  std::int32_t studioListKind(VLStudioEffect effect) override { return studioCategory(effect); }
  VLStudioEffectRecord defaultStudioRecord(VLStudioEffect effect) override;
  std::optional<VLStudioEffectRecord> storedStudioRecord(std::int32_t key) override;
  bool writeStudioRecord(std::int32_t key, const VLStudioEffectRecord& record) override;
  std::optional<std::vector<velt_data::FaceMakeupItem_s>> studioStyles(VLStudioEffect effect,
                                                                       bool needsConfContext) override;
  // Takes the type and index of one item, plus the question to ask about it.
  std::optional<int> askStudioData(VLStudioEffectDataQuestion question, std::int32_t type, std::int32_t index) override;

  // Each entry is optional by the interface's type, but this backend fills every one.
  std::optional<std::vector<std::optional<Camera>>> cameras() override;
  // Returns the ID of the first camera with exactly this name, compared with case.
  std::optional<std::string> cameraDeviceIDByName(const std::string& name) override;
  bool hasVideoSettings() override;
  std::optional<bool> originalRatio() override;
  bool setOriginalRatio(bool on) override;
  // The pair is (on, locked), as in mirrorVideo. Both halves are bool, so swapping them compiles
  // without a warning.
  std::optional<std::pair<bool, bool>> hdVideo() override;
  std::optional<bool> hdVideoValue() override;
  // The parameter has no effect in this backend.
  bool isHDVideoCapable(bool locked) override;
  // Returns nothing, unlike setOriginalRatio and setMirrorVideo, which report whether a
  // configuration was there to write to.
  void setHDVideo(bool on) override;
  std::optional<std::pair<bool, bool>> mirrorVideo() override;
  bool setMirrorVideo(bool on) override;
  bool isMirrorDisabledByMeeting() override;
  bool isStudioPublishing() override;
  bool isMySelfInImmersiveMode() override;
  // The device name is ignored: the camera is found by ID and its name taken from the service. A
  // refusal is logged, not returned.
  void selectCamera(const std::string& deviceId, const std::optional<std::string>& deviceName) override;

  bool hasAvatarInterface() override { return true; };
  std::optional<int> avatarDefaultParts(VLVEDataQuestion question) override;
  std::optional<int> animalAvatarData(VLVEDataQuestion question, std::int32_t type, std::int32_t index) override;
  std::optional<int> customAvatarData(VLVEDataQuestion question, std::int32_t type, std::int32_t index) override;
  AvatarSlot lastUsedAvatar() override;
  std::optional<AvatarSlot> currentAvatar() override;
  std::string hostJoinToken() override;
  // Nothing has to be prepared in this process, so the answer is fixed.
  bool prepareAvatarList() override { return true; };
  std::optional<std::int64_t> customAvatarCount() override;
  // An untyped pointer, as with the filter records; the index is 64-bit to match
  // customAvatarCount.
  const void* customAvatarAt(std::int64_t index) override;
  std::vector<const void*> animalAvatarRecords() override;
  bool avatarSettingPersist() override;
  void setAvatarSettingPersist(bool persist) override;
  const char* customAvatarInterfaceMissing() override;
  std::optional<std::int32_t> avatarSettingValue() override;
  void saveAvatarSetting(std::int32_t type, std::int32_t index, std::int32_t value) override;

  // The avatar tile's menu: scene 1's 3D-avatar configuration, the
  // realistic-avatar facade and the main editor's thumbnails. A removal
  // stores no avatar first when it was the selected one, runs, then reloads
  // the pages. A delete asks only while the avatar is applied and the user
  // is in a meeting, always with the video-on text.
  static constexpr const char* kDeleteAvatarVideoOnText = "LN_Setting_Dele_Avatar_VideoOnContent_568691";
  // Avatars are addressed by type and index together, so neither number is enough alone. The
  // create, delete and remove calls below belong to the same menu.
  std::optional<CartoonAvatar> cartoonAvatarById(std::int32_t type, std::int32_t index) override;
  void createCartoonAvatar(const velt_data::Custom3DAvatarComponent& component, const std::string& thumbPath) override;
  bool hasCartoonAvatarStore() override;
  void deleteCartoonAvatar(std::int32_t type, std::int32_t index) override;
  bool hasRealisticAvatarStore() override;
  void removeRealisticAvatar(std::int32_t type, std::int32_t index) override;
  // The removal itself comes in as a callback, so one ordering can serve both cartoon and
  // realistic avatars.
  void removeAvatarInOrder(bool selected, const std::function<void()>& remove) override;
  std::optional<std::string> avatarDeleteConfirmationText(bool isEffective) override;
  std::string saveAvatarThumbnail(const std::shared_ptr<NSBitmapImageRep>& bitmap) override;
  std::string renderAvatarThumbnail(const velt_data::Custom3DAvatarComponent& component) override;
};
