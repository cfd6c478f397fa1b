#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Egret/BskDeviceInfo.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/IBskVideoPhotorealisticAvatarDataMgr.h"
#include "Egret/VLUserHelper.h"
#include "ImageIO/ImageIOBitmap.h"
#include "Plover/Custom3DAvatarPreviewState.h"
#include "Plover/CustomAvatarElementCatalogue.h"

namespace egret_controls {
// The meeting context: present or not, and its answers.
void setConfContextPresent(bool present);
void setWebEnableAutoHideInterfaces(int value);
// checked is the answer; locked, when set, is what the context reports as locked.
void setNotAllowAutoHideInterfaces(int checked, bool reportsLocked, bool locked);
// What the meeting process believes about the main application's login.
void setPTLogin(bool loggedIn);
// The meeting's answer whether it keeps the classic colour theme.
void setSwitchThemeDisabled(int value);
// Registers (or removes) the meeting window's router singletons IVQConfUIMgr
// and the meeting's own router IVLMTRouterCenter.
void setConfUIPresent(bool present);
// The appearance the meeting window's theme draws in (dark at first).
void setDrawingAppearance(const std::string& name);

// A meeting runs in this process: every interface below is handed out
// (YES), or none is (NO, the first state).
void setMeetingPresent(bool present);
// One interface by its class name: "IBskAudioAPI", "IBskVideoAPI",
// "IBskConfAPI", "IBskConfContext", "IBskConfInst", "IBskConfInstContext", "IBskVideoSettingAPI",
// "IBskCustomAvatarDataAPI", "IBskVideoPhotorealisticAvatarDataMgr", "IBskFaceMakeupDataAPI", "IBskVirtualBkgndAPI",
// and "VLConfSession" for the current session (the default session and its instance stay); "VLConfSession.default"
// takes the default session away, which setMeetingPresent leaves as it is. "VLConfHelper" is every session's helper
// (present until told otherwise).
void setInterfacePresent(const std::string& className, bool present);
// A new current session, numbered one past the last (the first is 1); the
// sessions before it keep their interfaces. Answers its number.
std::uint32_t newCurrentSession();
std::uint32_t currentSessionNumber();
// The answer of a query without state of its own, by its name
// ("IsSoundChoiceOn", "StartRecording", "IsTestResultReportWanted").
void setAnswer(const std::string& query, std::int64_t value);
// The next calls of the query answer these, in order, then its seeded answer.
void queueAnswers(const std::string& query, const std::vector<std::int64_t>& values);
void setSupportLink(const std::string& link);
// Lists start with a null entry, as the meeting may hand out.
void setNullListEntries(bool present);
// The device the meeting holds of a kind ("microphone", "speaker",
// "camera"); empty: the system's default (the catalogue's first).
std::string selectedDevice(const std::string& kind);
void setSelectedDevice(const std::string& kind, const std::string& deviceID);
// How long a test sound or recording plays before the meeting reports its
// end (device command 0, parameter 1, the handle) on the main queue; none:
// it plays until stopped.
void setPlaybackDuration(std::optional<std::int64_t> milliseconds);
// First-time-use flags of the context (a 64-bit mask).
std::uint64_t firstTimeFlags();
void setFirstTimeFlags(std::uint64_t flags);
// Every call the module made on the meeting's interfaces, in order:
// "SelectMic \"usb\" \"USB Headset\"", "PlayTestSound \"spk\" 0 1", ...
std::vector<std::string> calls();
void clearCalls();
// The meeting's stored background and avatar selection, as a test seeds them.
void setBackgroundSetting(const BskVideoBkgndSetting& setting);
void set3DAvatarSetting(const Bsk3DAvatarSetting& setting);
// The meeting's renders in index order: the native view each draws in,
// whether it is bound, its kind and the camera of its controller (none: no
// controller).
struct RenderObject {
  void* view = nullptr;
  bool bound = true;
  std::int32_t kind = 0;
  std::optional<std::string> cameraID;
};
void setRenderObjects(std::vector<RenderObject> renders);
// The camera whose controller runs now; none: the meeting has no current controller.
void setCurrentCamera(std::optional<std::string> cameraID);
void setCameraRotation(const std::string& cameraID, std::int32_t rotation);
void setAppliedFaceMakeups(std::vector<BskFaceMakeupID> ids);
std::vector<BskFaceMakeupID> appliedFaceMakeups();
// The face-makeup items of a list kind (1 filters, 5 animal avatars) and
// whose data is present. Consent, per-kind image data and the avatar
// selection answer setAnswer("NeedPromptBiometricDisclaimer", ...),
// "NeedBiometricConsentForFaceMakeupType", "NeedImageData",
// "Is3DAvatarSelected" and "IsAutoApply3DAvatar".
void setFaceMakeupItems(std::int32_t listKind, std::vector<BskFaceMakeupItem> items);
void setFaceMakeupDataReady(std::int32_t type, std::int32_t index, bool ready);
// An item's download ends (1 makes its data present); the meeting then posts
// "kVLFaceMakeupDataDownloaded" with the category on the main queue.
void finishFaceMakeupDownload(std::int32_t cate, std::int32_t type, std::int32_t index, std::int32_t result);
void setStudioEffectSetting(const BskStudioEffectSettingData& setting);
// The studio effect stored for a category (none: index -1).
BskStudioEffectSettingData studioEffectSetting(std::int32_t category);
// The user's cartoon avatars, whose data is present, and the avatar used
// last. The default parts answer setAnswer("IsDefaultComponentReady", ...)
// and "IsDownloadingDefaultComponent".
void setCustomAvatars(std::vector<BskCustom3DAvatarItem> avatars);
void setCustomAvatarDataReady(const AvatarId& id);
void setLastUsed3DAvatarSetting(const Bsk3DAvatarSetting& setting);
// The user's cartoon avatars as the meeting holds them now.
std::vector<BskCustom3DAvatarItem> customAvatars();
// What a new cartoon avatar starts from (empty at first). Create, update and
// the created index answer setAnswer("CreateCustom3DAvatar", ...),
// "UpdateCustom3DAvatar" and "CreatedCustom3DAvatarIndex".
void setDefaultAvatarComponent(velt_data::Custom3DAvatarComponent component);
// The local participant and its video state; none: no participant (the first state).
void setMySelf(std::optional<BskUserVideoStatus> video);
// The background list (getVBApi) and the paths whose original is present;
// "GetVirtualBkgndCount" answers another count when set, "RemoveVirtualBkgnd"
// 0 refuses removals and "DownloadVirtualBkgnd" 0 refuses downloads.
void setVirtualBackgrounds(std::vector<velt_data::ConfVideoBackgroundItem_s> items, std::set<std::string> readyPaths);
// The digest the meeting keeps for a listed background's file.
void setVirtualBackgroundSHA256(const std::string& path, const std::string& sha256);
// A download of an original ends: 1 makes it ready, anything else failed.
// The meeting then tells the manager (onVirtualBkgndDownloadResult).
void finishVirtualBackgroundDownload(const std::string& path, std::int32_t result);
// The user's photorealistic avatars. Their data, downloads and video models
// answer setAnswer("IsAvatarDataReady", ...), "IsVideoModelDownloaded" and so on.
void setPhotorealisticAvatars(std::vector<BskPhotorealisticAvatarItem> avatars);
// The default session's host-join access token (empty: none) and whether
// this is a multi-join sub-process.
void setHostJoinVak(const std::string& token);
void setMultiJoinSubProcess(bool on);
// The avatar's keep-for-all-future-meetings flag.
bool avatarSettingPersist();
void setAvatarSettingPersist(bool persist);
// How often the meeting's reactions were asked to end be-right-back.
int brbCleanCount();
// A cartoon avatar's download ends (1 makes its data present); the meeting
// posts "kCustom3DAvatarAllElementsInAvatarDownloaded" on the main queue.
void finishCustomAvatarDownload(std::int32_t type, std::int32_t index, std::int32_t result);
// The default parts' download ends (1 makes them present); the meeting posts
// "kCustom3DAvatarAllElementsInDefaultComponentDownloaded".
void finishDefaultComponentDownload(std::int32_t result);
// The photorealistic video model arrives (YES makes "IsVideoModelDownloaded"
// answer 1) or fails; the meeting tells VLRealisticAvatarProtocol's targets
// on the main queue.
void finishVideoModelDownload(bool success);
// The name calls give a view ("view1" for the first seen).
std::string viewName(const void* view);
// The camera previews: started in a view ("StartPreviewDevice" 0 refuses;
// the view shows the camera in use), stopped, released. The views whose
// preview runs, by name, in the order first seen.
std::vector<std::string> previewViews();
// A view's custom-avatar preview (none before its first call), and the
// options record its last apply passed.
std::optional<velt_data::Custom3DAvatarPreviewState> avatarPreview(const void* view);
std::optional<BskCustom3DAvatarPreviewOptions> avatarPreviewOptions(const void* view);
// The picture a camera shows, read from a PNG or JPEG file; a preview's
// render samples it stretched over its view. NO when the file does not decode.
bool setCameraFrame(const std::string& cameraID, const std::string& imagePath);
// A picture of the kit's own (data/<name>), for a host without one.
std::string cameraFrameFixture(const std::string& name);
// A view's quarter turns as the meeting reports them, and the rotation
// stored for a camera (none: never stored).
void setViewRotation(const void* view, std::uint32_t rotation);
std::uint32_t viewRotation(const void* view);
std::optional<std::int32_t> cameraRotation(const std::string& cameraID);
// The stored background as the meeting holds it now.
BskVideoBkgndSetting backgroundSetting();
// The camera appearance as the meeting holds it, by option: "TouchUp",
// "TouchUpLevel", "LowLight", "AutoLowLight", "LowLightLevel",
// "PortraitLighting", "PoseCorrection", "PoseCorrectionLevel" and
// "AutoFraming" (0 until set or written). A locked option sets the flag of
// each read; "SetPoseCorrectionLevel" answered 0 refuses levels.
int videoSetting(const std::string& option);
void setVideoSetting(const std::string& option, int value);
bool videoSettingLocked(const std::string& option);
void setVideoSettingLocked(const std::string& option, bool locked);
// The cartoon avatar store's parts, every element's data present; one made
// missing stays so until its download finishes with 1. The meeting then
// posts "k3DAvatarElementDownloaded" {"result", "type", "index", "category"}
// on the main queue, the category being where the catalogue lists it.
void setAvatarElementCatalogue(CustomAvatarElementCatalogue catalogue);
void setAvatarElementMissing(velt_data::Custom3DAvatarElementId id);
void finishAvatarElementDownload(velt_data::Custom3DAvatarElementId id, std::int32_t result);
// The Video tile's options on the video interface, the same way: "OriginalRatio",
// "HDVideo" and "MirrorMyVideo" (which answers user setting 241 once it is
// stored). The mirror modes set, in order.
std::vector<std::int32_t> mirrorModes();
// The camera list as the meeting hands it out, null entries and flags as
// given, in place of the machine's cameras; nullopt goes back to them.
void setCameraRecords(std::optional<std::vector<std::optional<BskDeviceInfo>>> records);
std::optional<std::vector<std::optional<BskDeviceInfo>>> cameraRecords();
// Photo-generated avatars. The capture of a view's preview: its answer (1
// at first) and whether it gives a picture, which is the frame set for the
// view's camera (setCameraFrame), else a pattern of the camera's size whose
// halves differ (kCapturePatternLeft | kCapturePatternRight). No running
// preview in the view: 0.
inline constexpr std::uint32_t kCaptureWidth = 1280, kCaptureHeight = 720;
inline constexpr std::uint32_t kCapturePatternLeft = 0x2060C0FF, kCapturePatternRight = 0xE0A020FF;
void setCaptureAnswer(int answer, bool givesPicture);
// The answer to the next creations from a picture; without ids, a new
// avatar is listed (its data not yet on the machine) and its id given.
struct CreateByImageAnswer {
  bool answer = true;
  std::int32_t status = 0;
  std::optional<std::vector<AvatarId>> ids;
};
void setCreateByImageAnswer(CreateByImageAnswer answer);
// The picture the last creation received; none before one.
std::shared_ptr<const ImageIOBitmap> pictureCreatedFrom();
// The camera the video interface names as current; none: the held one (the first state).
void setCurrentCameraId(std::optional<std::string> deviceID);
std::optional<std::string> currentCameraId();
// Every answer, state and record as at start (the router is left as it is).
void reset();
// The caption fonts back to the first list (reset does it too).
void resetCaptionFonts();
}  // namespace egret_controls
