/*
 * Gives tests their controls over the simulated client: they seed state, finish downloads, and
 * read back what was written or called. The functions work on the same state() that the simulated
 * interfaces answer from, so a value set here is seen by the next query. Lookups return copies
 * taken under the mutex, which stay valid after the state changes. A test would call reset() for a
 * known start, then setMeetingPresent or setInterfacePresent, then seed the answers it needs.
 */
#include <algorithm>

#include "Dispatch/Dispatch.h"
#include "Egret/Egret+Internal.h"
#include "Egret/EgretAvatarElements.h"
#include "Egret/EgretAvatars.h"
#include "Egret/EgretPhotoGenerated.h"
#include "Egret/EgretRealisticAvatars.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLDataDirectory.h"
#include "ImageIO/ImageIO.h"

namespace {
// The names that setMeetingPresent switches together. Each must be spelled as the getter that
// checks it spells it, for example "IBskConfAPI" in VLConfHelper::getConfApi.
const char* const kInterfaces[] = {"IBskAudioAPI",
                                   "IBskVideoAPI",
                                   "IBskConfAPI",
                                   "IBskConfInst",
                                   "VLConfSession",
                                   "IBskConfInstContext",
                                   "IBskVideoSettingAPI",
                                   "IBskCustomAvatarDataAPI",
                                   "IBskVideoPhotorealisticAvatarDataMgr",
                                   "IBskFaceMakeupDataAPI",
                                   "IBskVirtualBkgndAPI",
                                   "IBskStudioAPI",
                                   "IBskVideoAPI2"};
}  // namespace

using namespace vl_egret;

namespace egret_controls {
// This flag and the others set in this group are written without the mutex, as reset() also does
// before it takes the lock.
void setConfContextPresent(bool present) { state().contextPresent = present; }
void setWebEnableAutoHideInterfaces(int value) { state().webEnableAutoHide = value; }
// Feeds IsCheckedNotAllowAutoHideInterfaces: locked reaches its caller only when reportsLocked is
// true.
void setNotAllowAutoHideInterfaces(int checked, bool reportsLocked, bool locked) {
  state().checked = checked;
  state().reportsLocked = reportsLocked;
  state().locked = locked;
}
void setPTLogin(bool loggedIn) { state().ptLogin = loggedIn; }
void setSwitchThemeDisabled(int value) { state().switchThemeDisabled = value; }

void setMeetingPresent(bool present) {
  // Each call takes the lock for itself, so the names change one by one. The default session and
  // the VLConfHelper flag are not in the list and keep their values.
  for (const char* name : kInterfaces) setInterfacePresent(name, present);
  setConfContextPresent(present);
}
void setInterfacePresent(const std::string& className, bool present) {
  // Three names have flags of their own and never enter the present set. This one and the default
  // session are handled before the lock is taken.
  if (className == "IBskConfContext") return setConfContextPresent(present);
  if (className == "VLConfSession.default") {
    state().defaultSessionPresent = present;
    return;
  }
  std::lock_guard lock(state().mutex);
  if (className == "VLConfHelper") {
    state().helperPresent = present;
    return;
  }
  // Any other name is accepted unchecked, so a misspelled one is stored without effect on the
  // intended interface. Repeating a call changes nothing.
  if (present)
    state().present.insert(className);
  else
    state().present.erase(className);
}
std::uint32_t newCurrentSession() {
  std::lock_guard lock(state().mutex);
  // Returns the new number: reset() leaves 1, so the first call after it gives 2.
  return ++state().currentSession;
}
std::uint32_t currentSessionNumber() {
  std::lock_guard lock(state().mutex);
  return state().currentSession;
}
std::string viewName(const void* view) { return vl_egret::viewName(view); }
std::vector<std::string> previewViews() {
  std::vector<std::pair<int, const void*>> running;
  {
    std::lock_guard lock(state().mutex);
    // Stopped previews are skipped. A view without a number would get 0 through operator[] and so
    // sort first.
    for (const auto& [view, preview] : state().previews)
      if (preview.running) running.emplace_back(state().viewNumbers[view], view);
  }
  // Pairs compare by view number first, so the names come out in numbering order and not in the
  // order of the pointers.
  std::sort(running.begin(), running.end());
  std::vector<std::string> names;
  // Names are looked up after the lock has been released.
  for (const auto& entry : running) names.push_back(vl_egret::viewName(entry.second));
  return names;
}
std::optional<velt_data::Custom3DAvatarPreviewState> avatarPreview(const void* view) {
  std::lock_guard lock(state().mutex);
  auto it = state().avatarPreviews.find(view);
  // An empty result means no preview is recorded for the view, which differs from a preview with
  // default values.
  if (it == state().avatarPreviews.end()) return std::nullopt;
  return it->second;
}
std::optional<BskCustom3DAvatarPreviewOptions> avatarPreviewOptions(const void* view) {
  std::lock_guard lock(state().mutex);
  auto it = state().avatarPreviewOptions.find(view);
  if (it == state().avatarPreviewOptions.end()) return std::nullopt;
  return it->second;
}
bool setCameraFrame(const std::string& cameraID, const std::string& imagePath) {
  // The file is read and decoded before the lock is taken. If that fails or the image is empty,
  // false is returned and the camera's previous frame stays.
  auto bitmap = ImageIOReadFile(imagePath);
  if (!bitmap || bitmap->isEmpty()) return false;
  std::lock_guard lock(state().mutex);
  state().cameraFrames[cameraID] = std::move(*bitmap);
  return true;
}
void setViewRotation(const void* view, std::uint32_t rotation) {
  std::lock_guard lock(state().mutex);
  state().viewRotations[view] = rotation;
}
std::uint32_t viewRotation(const void* view) {
  std::lock_guard lock(state().mutex);
  auto it = state().viewRotations.find(view);
  // An unknown view counts as unrotated, while cameraRotation below returns an empty optional for
  // an unknown camera.
  return it == state().viewRotations.end() ? 0 : it->second;
}
std::string cameraFrameFixture(const std::string& name) {
  return (VLDataDirectory("Egret", EGRET_SOURCE_DATA_DIR) / name).string();
}
std::optional<std::int32_t> cameraRotation(const std::string& cameraID) {
  std::lock_guard lock(state().mutex);
  auto it = state().rotations.find(cameraID);
  if (it == state().rotations.end()) return std::nullopt;
  return it->second;
}
BskVideoBkgndSetting backgroundSetting() {
  std::lock_guard lock(state().mutex);
  return state().background;
}
void setAnswer(const std::string& query, std::int64_t value) {
  std::lock_guard lock(state().mutex);
  // Replaces an earlier value for the same query, unlike queueAnswers, which appends.
  state().answers[query] = value;
}
void queueAnswers(const std::string& query, const std::vector<std::int64_t>& values) {
  std::lock_guard lock(state().mutex);
  auto& queue = state().queuedAnswers[query];
  // Adds behind what is still waiting: queueing 1 and later 2 and 3 leaves 1, 2, 3.
  queue.insert(queue.end(), values.begin(), values.end());
}
void setSupportLink(const std::string& link) {
  std::lock_guard lock(state().mutex);
  state().supportLink = link;
}
void setNullListEntries(bool present) {
  std::lock_guard lock(state().mutex);
  state().nullEntries = present;
}
std::string selectedDevice(const std::string& kind) {
  std::lock_guard lock(state().mutex);
  // A kind never selected gives an empty string, and operator[] adds that empty entry to the map.
  return state().selected[kind];
}
void setSelectedDevice(const std::string& kind, const std::string& deviceID) {
  std::lock_guard lock(state().mutex);
  state().selected[kind] = deviceID;
}
void setPlaybackDuration(std::optional<std::int64_t> milliseconds) {
  std::lock_guard lock(state().mutex);
  state().playbackMilliseconds = milliseconds;
}
std::uint64_t firstTimeFlags() {
  std::lock_guard lock(state().mutex);
  return state().firstTimeFlags;
}
void setFirstTimeFlags(std::uint64_t flags) {
  std::lock_guard lock(state().mutex);
  state().firstTimeFlags = flags;
}
void setBackgroundSetting(const BskVideoBkgndSetting& setting) {
  std::lock_guard lock(state().mutex);
  state().background = setting;
}
void set3DAvatarSetting(const Bsk3DAvatarSetting& setting) {
  std::lock_guard lock(state().mutex);
  state().avatar = setting;
}
void setRenderObjects(std::vector<RenderObject> renders) {
  std::lock_guard lock(state().mutex);
  state().renders = std::move(renders);
  // The counter rises with each replacement, even by an equal list, so a reader comparing it with
  // a remembered value sees that the list was set anew.
  ++state().rendersChanged;
}
std::vector<std::int32_t> mirrorModes() {
  std::lock_guard lock(state().mutex);
  return state().mirrorModes;
}
void setCameraRecords(std::optional<std::vector<std::optional<BskDeviceInfo>>> records) {
  std::lock_guard lock(state().mutex);
  // The two levels of optional keep three cases apart: no record list at all, an empty list, and a
  // list in which single entries have no record.
  state().cameraRecords = std::move(records);
}
std::optional<std::vector<std::optional<BskDeviceInfo>>> cameraRecords() {
  std::lock_guard lock(state().mutex);
  return state().cameraRecords;
}
void setCurrentCamera(std::optional<std::string> cameraID) {
  std::lock_guard lock(state().mutex);
  state().currentCamera = std::move(cameraID);
}
void setCameraRotation(const std::string& cameraID, std::int32_t rotation) {
  std::lock_guard lock(state().mutex);
  state().rotations[cameraID] = rotation;
}
void setVirtualBackgrounds(std::vector<velt_data::ConfVideoBackgroundItem_s> items, std::set<std::string> readyPaths) {
  std::lock_guard lock(state().mutex);
  // List and ready paths are replaced under one lock, so no reader holding it sees the new list
  // with the old marks. Downloading, failed and hash entries stay. Item pointers handed out before
  // are no longer valid.
  state().backgrounds = std::move(items);
  state().vbReady = std::move(readyPaths);
}
void setVirtualBackgroundSHA256(const std::string& path, const std::string& sha256) {
  std::lock_guard lock(state().mutex);
  state().vbSHA256[path] = sha256;
}
void finishVirtualBackgroundDownload(const std::string& path, std::int32_t result) {
  std::lock_guard lock(state().mutex);
  state().vbDownloading.erase(path);
  // Only 1 counts as success, and it also clears an earlier failure. Any other result marks the
  // path as failed but leaves a ready mark it already had. The path need not have been
  // downloading.
  if (result == 1) {
    state().vbReady.insert(path);
    state().vbFailed.erase(path);
  } else {
    state().vbFailed.insert(path);
  }
}
void setAppliedFaceMakeups(std::vector<BskFaceMakeupID> ids) {
  std::lock_guard lock(state().mutex);
  state().appliedFilters = std::move(ids);
}
std::vector<BskFaceMakeupID> appliedFaceMakeups() {
  std::lock_guard lock(state().mutex);
  return state().appliedFilters;
}
void setFaceMakeupItems(std::int32_t listKind, std::vector<BskFaceMakeupItem> items) {
  std::lock_guard lock(state().mutex);
  // Replaces the list of this kind; lists of other kinds stay.
  state().faceMakeups[listKind] = std::move(items);
}
void setFaceMakeupDataReady(std::int32_t type, std::int32_t index, bool ready) {
  std::lock_guard lock(state().mutex);
  if (ready)
    state().faceMakeupReady.insert({type, index});
  else
    state().faceMakeupReady.erase({type, index});
}
void finishFaceMakeupDownload(std::int32_t cate, std::int32_t type, std::int32_t index, std::int32_t result) {
  {
    std::lock_guard lock(state().mutex);
    // Marks are keyed by type and index; cate is not part of the key and only travels in the
    // notification.
    state().faceMakeupDownloading.erase({type, index});
    if (result == 1) state().faceMakeupReady.insert({type, index});
  }
  // Posted after the lock is released and from the main queue, so observers find the marks already
  // updated and can query the state. The function returns without waiting for them, and the
  // captured values are copies. A failed download is announced too, with its result.
  dispatch_async(dispatch_get_main_queue(), [=] {
    NSNotificationCenter::defaultCenter().postNotificationName(
        "kVLFaceMakeupDataDownloaded", nullptr, {{"result", result}, {"type", type}, {"index", index}, {"cate", cate}});
  });
}
void setCustomAvatars(std::vector<BskCustom3DAvatarItem> avatars) {
  std::lock_guard lock(state().mutex);
  state().customAvatars = std::move(avatars);
}
void setDefaultAvatarComponent(velt_data::Custom3DAvatarComponent component) {
  std::lock_guard lock(state().mutex);
  state().defaultComponent = std::move(component);
}
std::vector<BskCustom3DAvatarItem> customAvatars() {
  std::lock_guard lock(state().mutex);
  return state().customAvatars;
}
void setMySelf(std::optional<BskUserVideoStatus> video) {
  std::lock_guard lock(state().mutex);
  // An empty optional removes the participant, and getMySelf then returns null.
  state().mySelf = video;
}
void setCustomAvatarDataReady(const AvatarId& id) {
  std::lock_guard lock(state().mutex);
  // Adds the ready mark without touching the downloading one. The id need not be in the avatar
  // list.
  state().avatarReady.insert({id.type, id.index});
}
void setLastUsed3DAvatarSetting(const Bsk3DAvatarSetting& setting) {
  std::lock_guard lock(state().mutex);
  state().lastUsedAvatar = setting;
}
void setStudioEffectSetting(const BskStudioEffectSettingData& setting) {
  std::lock_guard lock(state().mutex);
  // One setting is kept per category, taken from the setting itself; a later one for the same
  // category replaces it.
  state().studio[setting.category] = setting;
}
BskStudioEffectSettingData studioEffectSetting(std::int32_t category) {
  std::lock_guard lock(state().mutex);
  auto it = state().studio.find(category);
  if (it != state().studio.end()) return it->second;
  // A category never set gives a default record with just its category filled in, so callers
  // needn't handle a missing one.
  BskStudioEffectSettingData none;
  none.category = category;
  return none;
}
std::vector<std::string> calls() {
  std::lock_guard lock(state().mutex);
  // A snapshot: calls logged later don't appear in it.
  return state().calls;
}
void clearCalls() {
  std::lock_guard lock(state().mutex);
  state().calls.clear();
}
void reset() {
  // The other modules reset themselves before the mutex is taken below. A field added to the state
  // needs a line in this function, or its value carries over into the next test.
  resetCaptionFonts();
  egret_avatars::reset();
  egret_avatar_elements::reset();
  egret_realistic::reset();
  egret_photo_generated::reset();
  auto& s = state();
  s.contextPresent = false;
  s.webEnableAutoHide = 0;
  s.checked = 0;
  s.reportsLocked = false;
  s.locked = false;
  s.ptLogin = false;
  s.switchThemeDisabled = 0;
  // Not everything returns to zero or absent: the default session and the helper are present
  // again, and the session number, microphone mode and next handle start at 1.
  s.defaultSessionPresent = true;
  drawingAppearanceName() = kFirstDrawingAppearance;
  std::lock_guard lock(s.mutex);
  s.present.clear();
  s.answers.clear();
  s.queuedAnswers.clear();
  s.supportLink.clear();
  s.nullEntries = false;
  s.cameraRecords.reset();
  s.cameraRecordCopies.clear();
  s.mirrorModes.clear();
  s.selected.clear();
  s.playbackMilliseconds = kDefaultPlaybackMilliseconds;
  s.firstTimeFlags = 0;
  s.micMode = 1;
  s.nextHandle = 1;
  s.playing.clear();
  s.calls.clear();
  s.lists.clear();
  s.background = {};
  s.avatar = {};
  s.videoSettings.clear();
  s.lockedVideoSettings.clear();
  s.renders.clear();
  // Counted up rather than zeroed, so a reader that remembers the old number still notices that
  // the list was emptied.
  ++s.rendersChanged;
  s.avatarPreviews.clear();
  s.avatarPreviewOptions.clear();
  s.currentCamera.reset();
  s.rotations.clear();
  s.appliedFilters.clear();
  s.filterPersist = 0;
  s.faceMakeups.clear();
  s.faceMakeupReady.clear();
  s.faceMakeupDownloading.clear();
  s.studio.clear();
  s.customAvatars.clear();
  s.defaultComponent = {};
  s.mySelf.reset();
  s.avatarReady.clear();
  s.avatarDownloading.clear();
  s.lastUsedAvatar = {};
  s.backgrounds.clear();
  s.vbReady.clear();
  s.vbDownloading.clear();
  s.vbFailed.clear();
  s.vbSHA256.clear();
  // The next added background is "added-1" again, which is unique because the list is emptied too.
  s.vbAdded = 0;
  s.currentSession = 1;
  s.helperPresent = true;
  s.viewNumbers.clear();
  s.previews.clear();
  s.viewRotations.clear();
  s.cameraFrames.clear();
  // Rises with each reset and is never set back here, so a value remembered from before a reset
  // doesn't match afterwards.
  ++s.generation;
}
}  // namespace egret_controls
