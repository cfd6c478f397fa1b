#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/VLLogFunction.h"
#include "Plover/ConfVideoBackgroundItem.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "Plover/FaceMakeupItem.h"
#include "VirtualEffects/Common/VLStudioEffectRecord.h"
#include "VirtualEffects/Common/VLVEAppearanceSettings.h"

class NSBitmapImageRep;
class NSView;

// What a filter's data is asked: is it here, does it need a download, and
// start the download.
enum class VLVEDataQuestion { Ready, Downloading, Download };

// An applied filter as the backends keep it: kind, index.
using VLVEFilterID = std::pair<std::int32_t, std::int32_t>;

// What the effects manager asks of the process's backend: the meeting's
// conference interfaces or the settings service (scene 1). Each operation
// fetches its interface anew; nullopt means the interface is missing.
// Answers are raw: the manager decides whether exactly 1 or any non-zero
// answer counts.

enum class VLVEPolicySwitch {
  VirtualBackground,
  VirtualBackgroundLocked,
  VirtualBackgroundForced,
  VideoBackground,
  GeneratedBackground,
  Avatar,
  AnimalAvatar,
  CustomAvatar,
  Filters,
  FiltersLocked,  // meeting process only
  StudioEffects,
  PhotoGeneratedAvatar,  // meeting process only
  PoseCorrection,
  PhotorealisticAvatar,
  DeepfakeEffectsDisabled,  // main process only
  BackgroundDeletable,
  AddBackgroundEnabled,
  AddBackgroundVisible,
};

enum class VLVECapability {
  BlurBackground,
  SmartBackground,
  SmartVideoBackground,
  GreenVideoBackground,
  AvatarEffect,
  Filters,
  PortraitLighting,
  PoseCorrection,
};

enum class VLVECameraOption { PoseCorrection, PortraitLighting };

// The stored background: type 0 none, 1 image, 2 video, 3 blur; colour
// channels 0 to 255.
struct VLVEBackgroundSetting {
  std::int32_t type = 0;
  std::string path;
  bool smart = true;
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  std::uint32_t alpha = 0;
};

// The camera options the Appearance tile shows; 1 is on.
struct VLVEAppearanceState {
  std::int64_t lowLight = 0;
  std::int64_t autoLowLight = 0;
  std::int64_t touchUp = 0;
  // The model "pose_correction": the meeting's status by name, the service's downloaded answer.
  std::int64_t poseCorrectionStatus = 0;
  std::int64_t poseCorrection = 0;
};

class VLVirtualEffectsBackend {
 public:
  virtual ~VLVirtualEffectsBackend() = default;
  // The backend of the process this runs in, for code that is no copy class
  // (VLVideoSettingMgr); copy classes ask their pack.
  static VLVirtualEffectsBackend& ofProcess();

  // The object the process's service posts its router events with; a page
  // registers itself as the target for that sender (nil: any sender).
  virtual const void* eventSender() const = 0;
  // How logs name the capability interface ("pVideoApi", "mediaClient"), the
  // operation a capability asks and the background type's field.
  virtual const char* capabilityInterfaceName() const = 0;
  virtual const char* capabilityOperationName(VLVECapability capability) const = 0;
  virtual const char* backgroundTypeFieldName() const = 0;

  virtual std::optional<std::int64_t> policySwitch(VLVEPolicySwitch which) = 0;
  virtual std::optional<std::int64_t> capability(VLVECapability which) = 0;
  virtual std::optional<std::int64_t> cameraOption(VLVECameraOption which) = 0;
  virtual void setCameraOption(VLVECameraOption which, bool enable) = 0;
  virtual std::optional<VLVEAppearanceState> appearanceState() = 0;
  // The Appearance tile and panel (+Appearance.cpp): the settings (null
  // without the interface, fetched at each use), auto framing (nullopt
  // without the session's helper or the service's video configuration), its
  // switch, and whether the video is shown cut out.
  virtual std::unique_ptr<VLVEAppearanceSettings> appearanceSettings() = 0;
  virtual std::optional<VLVEAutoFraming> autoFraming() = 0;
  virtual void enableAutoFraming(bool enable) = 0;
  virtual bool isVideoCutout() = 0;
  // The main process reads a default record when the service has none.
  virtual std::optional<VLVEBackgroundSetting> backgroundSetting() = 0;
  virtual std::optional<std::int64_t> cartoonAvatarCount() = 0;

  virtual bool isAvatarOpened() = 0;
  virtual bool isLipsyncOpened() = 0;
  // The current selection is a photorealistic avatar (the policy switch is the manager's).
  virtual bool isSelectedAvatarPhotorealistic() = 0;
  virtual bool isImmersiveDisableVB() = 0;

  // The view of the render the user's own video runs in; nil when none.
  virtual std::shared_ptr<NSView> fetchBindedRenderView() = 0;
  virtual void refreshEffects() = 0;
  // The applied filters as (kind, index); nullopt when the interface is missing.
  virtual std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> appliedFaceMakeups() = 0;
  // Applies the camera's stored rotation to the render view; lines go to
  // the manager's log field.
  virtual void reflectRotate(const std::shared_ptr<NSView>& renderView, const vl_log::FunctionField& log) = 0;

  // Consent: whether it must be asked (by the copy's rule; nullopt without
  // the interface), storing the answer (NO without the interface), and the
  // two facts of an automatic avatar apply.
  virtual std::optional<bool> needsBiometricConsent() = 0;
  virtual bool storeBiometricConsent(bool agreed) = 0;
  virtual bool isAvatarSelectedForUse() = 0;
  virtual bool isAutoApplyAvatarOn() = 0;

  // Filters (+Filters.cpp). Records are the service's own, handed on unread.
  // Video effects are off for deepfake safety, as the tiles ask it (a
  // meeting its default session, the main process its effects manager).
  virtual bool isDeepfakeEffectsDisabled() = 0;
  // The video interface the tiles' states are read on (always there in the
  // main process).
  virtual bool hasVideoInterface() = 0;
  // The stored choice the tiles show as applied; nullopt when no tile can
  // be effective.
  virtual std::optional<std::vector<VLVEFilterID>> storedFilters() = 0;
  // NO, nothing written, without the interface.
  virtual bool writeFilterSetting(const std::vector<VLVEFilterID>& setting) = 0;
  virtual bool filterSettingPersist() = 0;
  virtual bool setFilterSettingPersist(bool persist) = 0;
  // The section's list in the backend's order, null ones left out.
  virtual std::vector<const void*> filterRecords() = 0;
  // The record of an applied filter; null when gone.
  virtual const void* filterRecord(std::int32_t type, std::int32_t index) = 0;
  // The raw answer; nullopt without the interface.
  virtual std::optional<int> askFilterData(VLVEDataQuestion question, std::int32_t type, std::int32_t index) = 0;
  // Whether the stored filters need the user's consent first; nullopt
  // without the interface.
  virtual std::optional<bool> storedFiltersNeedConsent() = 0;
  // The stored setting drawn on a preview, and taken off it (the setting
  // stays); lines go to the manager's log field.
  virtual void applyFilterSettingToView(const std::shared_ptr<NSView>& view, const vl_log::FunctionField& log) = 0;
  virtual void disableFiltersOnView(const std::shared_ptr<NSView>& view, const vl_log::FunctionField& log) = 0;
  virtual void clearFilterSetting() = 0;
  // An app's filter: whether to ask before removing it (nullopt, or nothing
  // written, without the interface), and its removal (empty without it).
  virtual std::optional<bool> askBeforeRemovingAppFilter() = 0;
  virtual void setAskBeforeRemovingAppFilter(bool ask) = 0;
  virtual std::function<void(std::int32_t type, std::int32_t index)> appFilterRemover() = 0;

  // Studio effects on a preview (+Filters.cpp): a stored effect the user's
  // consent covers (nullopt without the interface), the stored effects
  // drawn on a preview, and taken off it (and, when save, out of the
  // setting).
  virtual std::optional<bool> hasStoredStudioEffect() = 0;
  virtual void applyStudioEffectsToView(const std::shared_ptr<NSView>& view, const vl_log::FunctionField& log) = 0;
  virtual void removeStudioEffectsFromView(const std::shared_ptr<NSView>& view, bool save,
                                           const vl_log::FunctionField& log) = 0;
  virtual void clearStudioEffectSetting() = 0;
  // Whether studio effects carry into future meetings: off, and nothing
  // written, without the interface.
  virtual bool studioSettingPersist() = 0;
  virtual void setStudioSettingPersist(bool persist) = 0;

  // The studio rows (+Studio.cpp). Each backend numbers the effects its own
  // way: the category is the stored setting's key and the items' category,
  // the list kind the face-makeup list's. The default record is what a row
  // shows when none can be read.
  virtual std::int32_t studioCategory(VLStudioEffect effect) = 0;
  virtual std::int32_t studioListKind(VLStudioEffect effect) = 0;
  virtual VLStudioEffectRecord defaultStudioRecord(VLStudioEffect effect) = 0;
  // nullopt without the interface (in the main process, also without the entry).
  virtual std::optional<VLStudioEffectRecord> storedStudioRecord(std::int32_t key) = 0;
  // NO, nothing written, without the interface.
  virtual bool writeStudioRecord(std::int32_t key, const VLStudioEffectRecord& record) = 0;
  // The row's styles; nullopt without the interfaces. A meeting's eyebrows
  // and moustache rows also need the conference context.
  virtual std::optional<std::vector<velt_data::FaceMakeupItem_s>> studioStyles(VLStudioEffect effect,
                                                                               bool needsConfContext) = 0;
  // The raw answer; nullopt without the interface.
  virtual std::optional<int> askStudioData(VLStudioEffectDataQuestion question, std::int32_t type,
                                           std::int32_t index) = 0;

  // The page's first-use flags (the green-screen question): set, nullopt
  // without the store that keeps them, and cleared.
  virtual std::optional<bool> isFirstUseFlagSet(std::uint64_t flag) = 0;
  virtual void clearFirstUseFlag(std::uint64_t flag) = 0;
  // Whether a background tile's remove button asks first: nullopt, and
  // nothing written, without the interface.
  virtual std::optional<bool> needConfirmDeleteBackground() = 0;
  virtual void setNeedConfirmDeleteBackground(bool ask) = 0;
  // The web settings the web-setting tiles open; NO without the interface.
  virtual bool openWebSettings() = 0;
  // Signed in as the page counts it, and a meeting process that joined as a
  // second one.
  virtual bool isSignedIn() = 0;
  virtual bool isMultiJoinSubProcess() = 0;
  // A standalone meeting's own answer to whether the user is a government
  // user (the Video tile's head).
  virtual bool isGovUserInStandaloneMeeting() = 0;

  // The Video tile (+Video.cpp). Each reading is nullopt without the
  // interface; a pair is (on, locked).
  struct Camera {
    std::string name, deviceID;
    // Flagged selected by the meeting; the current default of the service.
    bool selected = false;
  };
  // The cameras in the interface's order (a null record as nullopt).
  virtual std::optional<std::vector<std::optional<Camera>>> cameras() = 0;
  virtual std::optional<std::string> cameraDeviceIDByName(const std::string& name) = 0;
  virtual bool hasVideoSettings() = 0;
  virtual std::optional<bool> originalRatio() = 0;
  // NO, nothing written, without the interface.
  virtual bool setOriginalRatio(bool on) = 0;
  virtual std::optional<std::pair<bool, bool>> hdVideo() = 0;
  virtual std::optional<bool> hdVideoValue() = 0;
  // A locked setting is not asked in a meeting.
  virtual bool isHDVideoCapable(bool locked) = 0;
  virtual void setHDVideo(bool on) = 0;
  virtual std::optional<std::pair<bool, bool>> mirrorVideo() = 0;
  // NO, nothing written, without the interface.
  virtual bool setMirrorVideo(bool on) = 0;
  // The meeting's own rule (its custom view or video manager); the main
  // process asks its effects manager, which hears the meeting processes.
  virtual bool isMirrorDisabledByMeeting() = 0;
  virtual bool isStudioPublishing() = 0;
  virtual bool isMySelfInImmersiveMode() = 0;
  // The user's camera choice (VLVideoSettingMgr); a refusal is logged.
  virtual void selectCamera(const std::string& deviceId, const std::optional<std::string>& deviceName) = 0;

  // Avatars (+Avatars.cpp). nullopt without the interface.
  virtual bool hasAvatarInterface() = 0;
  // The default parts, an animal's and a custom avatar's data: the raw answer.
  virtual std::optional<int> avatarDefaultParts(VLVEDataQuestion question) = 0;
  virtual std::optional<int> animalAvatarData(VLVEDataQuestion question, std::int32_t type, std::int32_t index) = 0;
  virtual std::optional<int> customAvatarData(VLVEDataQuestion question, std::int32_t type, std::int32_t index) = 0;
  // The last-used and the applied avatar as (type, index) when valid;
  // inside current(), nullopt when none is applied.
  using AvatarSlot = std::optional<std::pair<std::int64_t, std::int64_t>>;
  virtual AvatarSlot lastUsedAvatar() = 0;
  virtual std::optional<AvatarSlot> currentAvatar() = 0;
  // The avatar sections: the host's join token, the list made ready (NO
  // lists only None), the user's custom avatars (records are the service's
  // own, handed on unread), the animal avatars and whether the choice
  // carries into future meetings.
  virtual std::string hostJoinToken() = 0;
  virtual bool prepareAvatarList() = 0;
  virtual std::optional<std::int64_t> customAvatarCount() = 0;
  virtual const void* customAvatarAt(std::int64_t index) = 0;
  virtual std::vector<const void*> animalAvatarRecords() = 0;
  virtual bool avatarSettingPersist() = 0;
  virtual void setAvatarSettingPersist(bool persist) = 0;
  // What is missing of the custom-avatar data, as logged; null when present.
  virtual const char* customAvatarInterfaceMissing() = 0;
  // The applied avatar's third value, kept as read (the meeting's record).
  virtual std::optional<std::int32_t> avatarSettingValue() = 0;
  // Writes the selection; a type above 0 turns avatars on in a meeting.
  virtual void saveAvatarSetting(std::int32_t type, std::int32_t index, std::int32_t value) = 0;

  // The avatar tile's menu (+Avatars.cpp): the user's cartoon avatars by
  // (type, index), duplicated and deleted, photorealistic ones removed, and
  // the editor's thumbnails. Without the interface it answers nothing and
  // does nothing; the count is cartoonAvatarCount().
  struct CartoonAvatar {
    std::string thumbPath;
    velt_data::Custom3DAvatarComponent component;
  };
  virtual std::optional<CartoonAvatar> cartoonAvatarById(std::int32_t type, std::int32_t index) = 0;
  virtual void createCartoonAvatar(const velt_data::Custom3DAvatarComponent& component,
                                   const std::string& thumbPath) = 0;
  virtual bool hasCartoonAvatarStore() = 0;
  virtual void deleteCartoonAvatar(std::int32_t type, std::int32_t index) = 0;
  virtual bool hasRealisticAvatarStore() = 0;
  virtual void removeRealisticAvatar(std::int32_t type, std::int32_t index) = 0;
  // Runs remove in the copy's order: when no avatar is stored for the
  // selected one, when the pages reload.
  virtual void removeAvatarInOrder(bool selected, const std::function<void()>& remove) = 0;
  // The text asked before deleting the avatar (isEffective: the applied
  // one), by the copy's rule; nullopt: delete at once.
  virtual std::optional<std::string> avatarDeleteConfirmationText(bool isEffective) = 0;
  virtual std::string saveAvatarThumbnail(const std::shared_ptr<NSBitmapImageRep>& bitmap) = 0;
  virtual std::string renderAvatarThumbnail(const velt_data::Custom3DAvatarComponent& component) = 0;

  // The background list.
  using BackgroundRecord = velt_data::ConfVideoBackgroundItem_s;
  struct RecordState {
    bool ready = false;
    bool downloading = false;
    bool failed = false;
  };
  // The interfaces a list beyond the None tile needs.
  virtual bool hasBackgroundListInterfaces() = 0;
  // The records in the host's order (null ones left out); nullopt without the list.
  virtual std::optional<std::vector<BackgroundRecord>> backgroundRecords() = 0;
  virtual RecordState backgroundRecordState(const BackgroundRecord& record) = 0;
  virtual std::optional<BackgroundRecord> findBackgroundByGUID(const std::string& guid) = 0;
  virtual std::optional<BackgroundRecord> findBackgroundByPath(const std::string& path) = 0;
  // nullopt without the list; otherwise whether the host removed it.
  virtual std::optional<bool> removeBackground(const std::string& path) = 0;
  // The host's answer to downloading the original; nullopt without the list.
  virtual std::optional<std::int64_t> downloadBackgroundOriginal(const BackgroundRecord& record) = 0;
  // Reads the stored background, changes kind, path or keying and writes it
  // back whole; NO when nothing could be written.
  virtual bool updateBackgroundSetting(const std::function<void(VLVEBackgroundSetting&)>& change) = 0;
  // An image or video handed to the host; the record it made, if any.
  struct ImageAdd {
    std::string path, name;
    bool copy = false;
    std::int32_t kind = 1;
    std::string eventID;
    bool isVBGen = false;
  };
  virtual std::optional<BackgroundRecord> addBackgroundImage(const ImageAdd& add) = 0;
  virtual std::optional<BackgroundRecord> addBackgroundVideo(const std::string& path) = 0;
  // The record the host's duplicate check names: by digest in a meeting,
  // by path in the main process.
  virtual std::optional<BackgroundRecord> findDuplicate(const std::string& path, const std::string& sha256) = 0;
};
