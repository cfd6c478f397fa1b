#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "App/AudioHostControls.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Egret/EgretAvatars.h"
#include "Egret/IBskAudioAPI.h"
#include "Egret/IBskConfAPI.h"
#include "Egret/IBskConfContext.h"
#include "Egret/IBskConfInst.h"
#include "Egret/IBskVideoAPI.h"
#include "AppKit/NSAppearance.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Egret/IVQConfUIMgr.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Egret/VQConfHelper.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSObject.h"
#include "Starling/VLRouterCenter.h"

namespace {

constexpr std::int64_t kDefaultPlaybackMilliseconds = 3000;

void appendArgument(std::string& call, const Bsk::CStringT<char>& text) { call += " \"" + text.str() + "\""; }
void appendArgument(std::string& call, const std::string& text) { call += " \"" + text + "\""; }
template <class T>
void appendArgument(std::string& call, T value) {
  if constexpr (std::is_same_v<T, bool>)
    call += value ? " 1" : " 0";
  else
    call += " " + std::to_string(value);
}

// The simulated meeting. Every interface reads and writes this one record.
struct ConfState {
  std::atomic<bool> contextPresent{false};
  std::atomic<int> webEnableAutoHide{0};
  std::atomic<int> checked{0};
  std::atomic<bool> reportsLocked{false};
  std::atomic<bool> locked{false};
  std::atomic<bool> ptLogin{false};
  std::atomic<int> switchThemeDisabled{0};

  std::mutex mutex;
  std::set<std::string> present;
  std::map<std::string, std::int64_t> answers;
  std::string supportLink;
  bool nullEntries = false;
  std::map<std::string, std::string> selected;  // kind -> id; empty: the system's default
  std::optional<std::int64_t> playbackMilliseconds = kDefaultPlaybackMilliseconds;
  std::uint64_t firstTimeFlags = 0;
  std::int32_t micMode = 1;
  std::uint32_t nextHandle = 1;
  std::set<std::uint32_t> playing;
  std::vector<std::string> calls;
  // The records the last list calls handed out, alive until the next one.
  std::map<std::string, std::vector<BskDeviceInfo>> lists;
  std::uint64_t generation = 0;  // a reset ends every sound that is still due
  std::uint64_t rendersChanged = 0;
  BskVideoBkgndSetting background;
  Bsk3DAvatarSetting avatar;
  std::map<std::string, int> videoSettings;  // written camera options
  std::vector<egret_controls::RenderObject> renders;
  std::optional<std::string> currentCamera;  // the running camera's controller
  std::map<std::string, std::int32_t> rotations;
  std::vector<BskFaceMakeupID> appliedFilters;
  int filterPersist = 0;
  std::map<std::int32_t, std::vector<BskFaceMakeupItem>> faceMakeups;  // by list kind
  std::set<std::pair<std::int32_t, std::int32_t>> faceMakeupReady, faceMakeupDownloading;
  std::map<std::int32_t, BskStudioEffectSettingData> studio;  // by category
  std::vector<BskCustom3DAvatarItem> customAvatars;
  std::set<std::pair<std::int32_t, std::int32_t>> avatarReady, avatarDownloading;
  Bsk3DAvatarSetting lastUsedAvatar;
  std::vector<BskPhotorealisticAvatarItem> photorealistic;
  std::vector<velt_data::ConfVideoBackgroundItem_s> backgrounds;
  std::set<std::string> vbReady, vbDownloading, vbFailed;
  std::map<std::string, std::string> vbSHA256;  // path -> digest
  int vbAdded = 0;

  bool isPresent(const std::string& name) {
    std::lock_guard lock(mutex);
    return present.count(name) != 0;
  }
  template <class... Args>
  void call(std::string name, const Args&... args) {
    (appendArgument(name, args), ...);
    std::lock_guard lock(mutex);
    calls.push_back(std::move(name));
  }
  std::int64_t answer(const std::string& query, std::int64_t fallback) {
    std::lock_guard lock(mutex);
    auto it = answers.find(query);
    return it == answers.end() ? fallback : it->second;
  }
};
ConfState& state() {
  static ConfState* s = new ConfState();
  return *s;
}
std::uint64_t rendersGeneration() { return state().rendersChanged; }

std::vector<device_catalogue::Device> catalogueList(const std::string& kind) {
  auto catalogue = device_catalogue::current();
  return kind == "camera" ? catalogue.cameras : kind == "microphone" ? catalogue.microphones : catalogue.speakers;
}

void fillList(const std::string& kind, std::vector<BskDeviceInfo*>& out) {
  auto devices = catalogueList(kind);
  auto& s = state();
  std::lock_guard lock(s.mutex);
  auto selectedID = s.selected[kind];
  bool known = false;
  for (const auto& d : devices) known = known || d.id == selectedID;
  auto& records = s.lists[kind];
  records.clear();
  for (std::size_t i = 0; i < devices.size(); ++i) {
    bool selected = known ? devices[i].id == selectedID : i == 0;
    records.push_back({devices[i].id, devices[i].name, selected ? 1 : 0});
  }
  out.clear();
  if (s.nullEntries) out.push_back(nullptr);
  for (auto& r : records) out.push_back(&r);
}

// Starts a sound that ends on its own after the playback time, as the meeting
// reports it: device command 0 with parameter 1 and the sound's handle.
std::uint32_t startSound() {
  auto& s = state();
  std::uint32_t handle;
  std::optional<std::int64_t> duration;
  std::uint64_t generation;
  {
    std::lock_guard lock(s.mutex);
    handle = s.nextHandle++;
    s.playing.insert(handle);
    duration = s.playbackMilliseconds;
    generation = s.generation;
  }
  if (duration)
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, *duration * 1000000), dispatch_get_main_queue(),
                   [handle, generation] {
                     {
                       std::lock_guard lock(state().mutex);
                       if (state().generation != generation || !state().playing.erase(handle)) return;
                     }
                     app_controls::postDeviceStatus(0, 1, handle);
                   });
  return handle;
}

class SimulatedConfContext : public IBskConfContext {
 public:
  int IsWebEnableAutoHideInterfaces() override { return state().webEnableAutoHide; }
  int IsCheckedNotAllowAutoHideInterfaces(bool* locked) override {
    if (locked && state().reportsLocked) *locked = state().locked;
    return state().checked;
  }
  int IsSwitchThemeDisabled() override { return state().switchThemeDisabled; }
  int IsFirstTimeFlagSet(std::uint64_t mask) override {
    state().call("IsFirstTimeFlagSet", mask);
    std::lock_guard lock(state().mutex);
    return mask != 0 && (state().firstTimeFlags & mask) == mask ? 1 : 0;
  }
  void ClearFirstTimeFlag(std::uint64_t mask) override {
    state().call("ClearFirstTimeFlag", mask);
    std::lock_guard lock(state().mutex);
    state().firstTimeFlags &= ~mask;
  }
  void SetFirstTimeFlag(std::uint64_t mask, bool value) override {
    state().call("SetFirstTimeFlag", mask, value);
    std::lock_guard lock(state().mutex);
    state().firstTimeFlags = value ? state().firstTimeFlags | mask : state().firstTimeFlags & ~mask;
  }
  int IsShowSmartRecognitionForVoice() override { return query("IsShowSmartRecognitionForVoice", 0); }
  int IsUserAcceptedSmartRecognitionVoicePopup() override { return query("IsUserAcceptedSmartRecognitionVoicePopup", 0); }
  int IsPersonalizedAudioIsolationDisabled() override { return query("IsPersonalizedAudioIsolationDisabled", 0); }
  int IsVideoVirtualBkgndEnabled() override { return query("IsVideoVirtualBkgndEnabled", 0); }
  int IsVideoVirtualBkgndLocked() override { return query("IsVideoVirtualBkgndLocked", 0); }
  int IsVideoVirtualBkgndForced() override { return query("IsVideoVirtualBkgndForced", 0); }
  int IsDynamicVideoVirtualBkgndEnabled() override { return query("IsDynamicVideoVirtualBkgndEnabled", 0); }
  int IsGenerativeAIVBEnabled() override { return query("IsGenerativeAIVBEnabled", 0); }
  int IsVirtualBkgndDeletable() override { return query("IsVirtualBkgndDeletable", 0); }
  int IsAddVirtualBkgndEnabled() override { return query("IsAddVirtualBkgndEnabled", 0); }
  int IsAddVirtualBkgndVisible() override { return query("IsAddVirtualBkgndVisible", 0); }
  int Is3DAvatarEnabled() override { return query("Is3DAvatarEnabled", 0); }
  int IsAnimal3DAvatarEnabled() override { return query("IsAnimal3DAvatarEnabled", 0); }
  int IsCustom3DAvatarEnabled() override { return query("IsCustom3DAvatarEnabled", 0); }
  int IsFaceMakeupEnabled() override { return query("IsFaceMakeupEnabled", 0); }
  int IsFaceMakeupLocked() override { return query("IsFaceMakeupLocked", 0); }
  int IsStudioEffectsEnabled() override { return query("IsStudioEffectsEnabled", 0); }
  int IsPhotoGenerationAvatarEnabled() override { return query("IsPhotoGenerationAvatarEnabled", 0); }
  int IsPoseCorrectionEnabled() override { return query("IsPoseCorrectionEnabled", 0); }
  int IsPhotorealisticAvatarEnabled() override { return query("IsPhotorealisticAvatarEnabled", 0); }

 private:
  int query(const std::string& name, int fallback) {
    state().call(name);
    return static_cast<int>(state().answer(name, fallback));
  }
};

class SimulatedAudioAPI : public IBskAudioAPI {
 public:
  int IsSoundChoiceSupported() override { return query("IsSoundChoiceSupported", 0); }
  void GetMicList(std::vector<BskDeviceInfo*>& devices) override {
    state().call("GetMicList");
    fillList("microphone", devices);
  }
  void GetSpeakerList(std::vector<BskDeviceInfo*>& devices) override {
    state().call("GetSpeakerList");
    fillList("speaker", devices);
  }
  int SelectMic(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) override {
    return select("SelectMic", "microphone", deviceID, deviceName);
  }
  int SelectSpeaker(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) override {
    return select("SelectSpeaker", "speaker", deviceID, deviceName);
  }
  int IsMicUseSystemDefault(bool* mandatory) override { return followsSystem("IsMicUseSystemDefault", "microphone", mandatory); }
  int IsSpeakerUseSystemDefault(bool* mandatory) override {
    return followsSystem("IsSpeakerUseSystemDefault", "speaker", mandatory);
  }
  int PlayTestSound(const Bsk::CStringT<char>& speakerID, std::uint32_t* handle, bool option, float volume) override {
    state().call("PlayTestSound", speakerID, option, static_cast<double>(volume));
    return play("PlayTestSound", handle);
  }
  int IsSoundChoiceOn() override { return query("IsSoundChoiceOn", 0); }
  void StopSound(std::uint32_t handle) override {
    state().call("StopSound", handle);
    std::lock_guard lock(state().mutex);
    state().playing.erase(handle);
  }
  void SetRecordingSwitch(std::int32_t value) override { state().call("SetRecordingSwitch", value); }
  int StartRecording(const Bsk::CStringT<char>& micID, std::int32_t flag) override {
    state().call("StartRecording", micID, flag);
    return static_cast<int>(state().answer("StartRecording", 1));
  }
  void StopRecording() override { state().call("StopRecording"); }
  int PlayRecording(std::uint32_t* handle) override {
    state().call("PlayRecording");
    return play("PlayRecording", handle);
  }
  void SetMicMode(std::int32_t mode) override {
    state().call("SetMicMode", mode);
    std::lock_guard lock(state().mutex);
    state().micMode = mode;
  }
  std::int32_t GetMicMode() override {
    state().call("GetMicMode");
    std::lock_guard lock(state().mutex);
    return state().micMode;
  }
  void SetBgNoiseSuppress(std::int32_t level) override { state().call("SetBgNoiseSuppress", level); }
  int DeletePersonalizedAudioSignature(bool manual, std::int32_t flag) override {
    state().call("DeletePersonalizedAudioSignature", manual, flag);
    return static_cast<int>(state().answer("DeletePersonalizedAudioSignature", 1));
  }
  int IsVoicePrintDataExist(std::int32_t kind) override {
    state().call("IsVoicePrintDataExist", kind);
    return static_cast<int>(state().answer("IsVoicePrintDataExist", 0));
  }
  int IsFTUPersonalizedVoiceIsolation() override { return query("IsFTUPersonalizedVoiceIsolation", 0); }
  int IsHeadsetControlEnabled(bool* mandatory) override { return flagQuery("IsHeadsetControlEnabled", mandatory); }
  int IsEarbudsControlEnabled(bool* mandatory) override { return flagQuery("IsEarbudsControlEnabled", mandatory); }

 private:
  int query(const std::string& name, int fallback) {
    state().call(name);
    return static_cast<int>(state().answer(name, fallback));
  }
  int flagQuery(const std::string& name, bool* mandatory) {
    state().call(name, mandatory != nullptr);
    return static_cast<int>(state().answer(name, 0));
  }
  int select(const std::string& name, const std::string& kind, const Bsk::CStringT<char>& id,
             const Bsk::CStringT<char>& deviceName) {
    state().call(name, id, deviceName);
    int result = static_cast<int>(state().answer(name, 1));
    if (result != 1) return result;
    if (!id.IsEmpty() && !device_catalogue::find(device_catalogue::current(), kind, id.str())) return 0;
    std::lock_guard lock(state().mutex);
    state().selected[kind] = id.str();
    return 1;
  }
  int followsSystem(const std::string& name, const std::string& kind, bool* mandatory) {
    state().call(name, mandatory != nullptr);
    std::lock_guard lock(state().mutex);
    return state().selected[kind].empty() ? 1 : 0;
  }
  int play(const std::string& name, std::uint32_t* handle) {
    int result = static_cast<int>(state().answer(name, 1));
    if (result != 1) return result;
    auto started = startSound();
    if (handle) *handle = started;
    return 1;
  }
};

// Camera options read back what was written; unwritten ones answer the seeded answer.
class SimulatedVideoSettingAPI : public IBskVideoSettingAPI {
 public:
  int IsPoseCorrectionEnabled() override { return get("PoseCorrection"); }
  void EnablePoseCorrection(bool enable) override { set("PoseCorrection", enable); }
  int IsPortraitLightingEnabled() override { return get("PortraitLighting"); }
  void EnablePortraitLighting(bool enable) override { set("PortraitLighting", enable); }
  int IsLowLightEnabled() override { return get("LowLight"); }
  int IsAutoLowLightEnabled() override { return get("AutoLowLight"); }
  int IsTouchUpEnabled() override { return get("TouchUp"); }

 private:
  int get(const std::string& option) {
    state().call("Is" + option + "Enabled");
    auto fallback = static_cast<int>(state().answer("Is" + option + "Enabled", 0));
    std::lock_guard lock(state().mutex);
    auto it = state().videoSettings.find(option);
    return it == state().videoSettings.end() ? fallback : it->second;
  }
  void set(const std::string& option, bool enable) {
    state().call("Enable" + option, enable);
    std::lock_guard lock(state().mutex);
    state().videoSettings[option] = enable ? 1 : 0;
  }
};

class SimulatedCustomAvatarDataAPI : public IBskCustomAvatarDataAPI {
 public:
  // The listed avatars unless a count is seeded.
  std::int32_t GetCustom3DAvatarCount() override {
    state().call("GetCustom3DAvatarCount");
    std::int64_t listed;
    {
      std::lock_guard lock(state().mutex);
      listed = static_cast<std::int64_t>(state().customAvatars.size());
    }
    return static_cast<std::int32_t>(state().answer("GetCustom3DAvatarCount", listed));
  }
  const BskCustom3DAvatarItem* GetCustom3DAvatarAt(std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    auto& list = state().customAvatars;
    return index >= 0 && index < static_cast<std::int32_t>(list.size()) ? &list[index] : nullptr;
  }
  int IsCustom3DAvatarDataReady(const AvatarId& id) override { return has(state().avatarReady, id); }
  int IsDownloadingCustom3DAvatar(const AvatarId& id) override { return has(state().avatarDownloading, id); }
  int DownloadCustom3DAvatar(const AvatarId& id, std::int32_t option) override {
    state().call("DownloadCustom3DAvatar", id.type, id.index, option);
    std::lock_guard lock(state().mutex);
    state().avatarDownloading.insert({id.type, id.index});
    return 1;
  }
  int IsDefaultComponentReady() override { return static_cast<int>(state().answer("IsDefaultComponentReady", 0)); }
  int IsDownloadingDefaultComponent() override {
    return static_cast<int>(state().answer("IsDownloadingDefaultComponent", 0));
  }
  int DownloadDefaultComponent(std::int32_t option) override {
    state().call("DownloadDefaultComponent", option);
    return 1;
  }

 private:
  static int has(const std::set<std::pair<std::int32_t, std::int32_t>>& set, const AvatarId& id) {
    std::lock_guard lock(state().mutex);
    return set.count({id.type, id.index}) ? 1 : 0;
  }
};

class SimulatedPhotorealisticAvatarAPI : public IBskPhotorealisticAvatarAPI {
 public:
  int IsPhotorealisticAvatarType(std::int32_t type) override {
    state().call("IsPhotorealisticAvatarType", type);
    return static_cast<int>(state().answer("IsPhotorealisticAvatarType", 0));
  }
  std::int32_t GetAvatarCount() override {
    std::lock_guard lock(state().mutex);
    return static_cast<std::int32_t>(state().photorealistic.size());
  }
  const BskPhotorealisticAvatarItem* GetAvatarAt(std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    if (index < 0 || static_cast<std::size_t>(index) >= state().photorealistic.size()) return nullptr;
    return &state().photorealistic[static_cast<std::size_t>(index)];
  }
  int IsAvatarDataReady(const AvatarId& id) override { return asked("IsAvatarDataReady", id); }
  int IsDownloadingAvatar(const AvatarId& id) override { return asked("IsDownloadingAvatar", id); }
  int DownloadAvatar(const AvatarId& id) override { return asked("DownloadAvatar", id); }

 private:
  int asked(const std::string& query, const AvatarId& id) {
    state().call(query, id.type, id.index);
    return static_cast<int>(state().answer(query, 0));
  }
};

class SimulatedFaceMakeupDataAPI : public IBskFaceMakeupDataAPI {
 public:
  void Prepare(std::int32_t option) override { state().call("FaceMakeup Prepare", option); }
  void GetAppliedFaceMakeupIDs(std::vector<BskFaceMakeupID>& ids) override {
    state().call("GetAppliedFaceMakeupIDs");
    std::lock_guard lock(state().mutex);
    ids = state().appliedFilters;
  }
  std::int32_t GetItemCount(std::int32_t listKind) override {
    std::lock_guard lock(state().mutex);
    return static_cast<std::int32_t>(state().faceMakeups[listKind].size());
  }
  const BskFaceMakeupItem* GetItemAt(std::int32_t listKind, std::int32_t position) override {
    std::lock_guard lock(state().mutex);
    auto& items = state().faceMakeups[listKind];
    return position >= 0 && position < static_cast<std::int32_t>(items.size()) ? &items[position] : nullptr;
  }
  const BskFaceMakeupItem* GetItem(std::int32_t type, std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    for (auto& [kind, items] : state().faceMakeups)
      for (auto& item : items)
        if (item.type == type && item.index == index) return &item;
    return nullptr;
  }
  int IsItemDataReady(std::int32_t type, std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    return state().faceMakeupReady.count({type, index}) ? 1 : 0;
  }
  int NeedDownloadItem(std::int32_t type, std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    return state().faceMakeupReady.count({type, index}) || state().faceMakeupDownloading.count({type, index}) ? 0 : 1;
  }
  int IsItemDownloading(std::int32_t type, std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    return state().faceMakeupDownloading.count({type, index}) ? 1 : 0;
  }
  int DownloadItem(std::int32_t type, std::int32_t index) override {
    state().call("DownloadItem", type, index);
    std::lock_guard lock(state().mutex);
    state().faceMakeupDownloading.insert({type, index});
    return 1;
  }
  int NeedImageData(std::int32_t type) override {
    state().call("NeedImageData", type);
    return static_cast<int>(state().answer("NeedImageData", 0));
  }
  int RemoveItem(std::int32_t type, std::int32_t index) override {
    state().call("RemoveItem", type, index);
    std::lock_guard lock(state().mutex);
    std::size_t removed = 0;
    for (auto& [kind, items] : state().faceMakeups)
      removed += std::erase_if(items, [&](const BskFaceMakeupItem& i) { return i.type == type && i.index == index; });
    return removed ? 1 : 0;
  }
};

class SimulatedDeviceController : public IBskVideoDeviceController {
 public:
  explicit SimulatedDeviceController(std::string cameraID) : cameraID_(std::move(cameraID)) {}
  Bsk::CStringT<char> GetCameraDeviceId() override { return cameraID_; }
  void DisableAllVideoFilters() override { state().call("DisableAllVideoFilters"); }
  // The image is recorded by its size.
  void ApplyFaceMakeupItem(std::int32_t type, std::int32_t index, int enabled, const BskImageHandle* image) override {
    if (image)
      state().call("ApplyFaceMakeupItem", type, index, enabled, std::to_string(image->width) + "x" + std::to_string(image->height));
    else
      state().call("ApplyFaceMakeupItem", type, index, enabled, std::string("no image"));
  }
  void ApplyStudioEffect(std::int32_t kind, const BskStudioEffectApplyData& data) override {
    state().call("ApplyStudioEffect", kind, data.reserved, data.index, static_cast<std::int64_t>(data.color),
                 static_cast<int>(data.opacity));
  }
  void RemoveStudioEffect(std::int32_t kind) override { state().call("RemoveStudioEffect", kind); }
  void RemoveAllStudioEffects() override { state().call("RemoveAllStudioEffects"); }

 private:
  std::string cameraID_;
};

// A render as a test listed it; its controller exists while it has a camera.
class SimulatedRenderObject : public IBskRenderObject {
 public:
  explicit SimulatedRenderObject(egret_controls::RenderObject record)
      : record_(std::move(record)), controller_(record_.cameraID ? *record_.cameraID : "") {}
  int IsBound() override { return record_.bound ? 1 : 0; }
  std::int32_t GetRenderKind() override { return record_.kind; }
  void* GetView() override { return record_.view; }
  IBskVideoDeviceController* GetVideoDeviceController() override {
    return record_.cameraID ? &controller_ : nullptr;
  }

 private:
  egret_controls::RenderObject record_;
  SimulatedDeviceController controller_;
};

// The listed backgrounds, with the paths whose original is present, being
// downloaded or whose download failed.
class SimulatedVirtualBkgndAPI : public IBskVirtualBkgndAPI {
 public:
  int Prepare() override {
    state().call("VB Prepare");
    return 1;
  }
  std::int32_t GetVirtualBkgndCount() override {
    std::lock_guard lock(state().mutex);
    if (auto it = state().answers.find("GetVirtualBkgndCount"); it != state().answers.end())
      return static_cast<std::int32_t>(it->second);
    return static_cast<std::int32_t>(state().backgrounds.size());
  }
  const Item* GetVirtualBkgndAt(std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    if (index < 0 || static_cast<std::size_t>(index) >= state().backgrounds.size()) return nullptr;
    return &state().backgrounds[static_cast<std::size_t>(index)];
  }
  const Item* FindVirtualBkgndByGUID(const Bsk::CStringT<char>& guid) override {
    return find([&](const Item& item) { return !guid.IsEmpty() && item.guid == guid; });
  }
  const Item* FindVirtualBkgndByPath(const Bsk::CStringT<char>& path) override {
    return find([&](const Item& item) { return !path.IsEmpty() && item.path == path; });
  }
  int RemoveVirtualBkgnd(const Bsk::CStringT<char>& path) override {
    state().call("RemoveVirtualBkgnd", path);
    if (state().answer("RemoveVirtualBkgnd", 1) != 1) return 0;
    std::lock_guard lock(state().mutex);
    auto& list = state().backgrounds;
    auto it = std::find_if(list.begin(), list.end(), [&](const Item& item) { return item.path == path; });
    if (it == list.end()) return 0;
    list.erase(it);
    return 1;
  }
  int IsVirtualBkgndReady(const Item& item) override { return has(state().vbReady, item); }
  int IsDownloadingVirtualBkgnd(const Item& item) override { return has(state().vbDownloading, item); }
  int IsDownloadVirtualBkgndFailed(const Item& item) override { return has(state().vbFailed, item); }
  int DownloadVirtualBkgnd(const Item& item) override {
    state().call("DownloadVirtualBkgnd", item.path);
    if (state().answer("DownloadVirtualBkgnd", 1) != 1) return 0;
    std::lock_guard lock(state().mutex);
    state().vbDownloading.insert(item.path.str());
    return 1;
  }
  const Item* FindVirtualBkgndBySHA256(const Bsk::CStringT<char>& sha256) override {
    std::lock_guard lock(state().mutex);
    for (const auto& [path, sha] : state().vbSHA256)
      if (!sha256.IsEmpty() && sha == sha256.str())
        for (const auto& item : state().backgrounds)
          if (item.path.str() == path) return &item;
    return nullptr;
  }
  const Item* AddVirtualBkgndImage(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& name, bool copy,
                                   const Bsk::CStringT<char>& text, std::int32_t kind,
                                   const Bsk::CStringT<char>& eventID, std::int32_t reserved, bool isVBGen) override {
    state().call("AddVirtualBkgndImage", path, name, copy, text, kind, eventID, reserved, isVBGen);
    return add(path, name.str(), 1);
  }
  const Item* AddVirtualBkgndVideo(const Bsk::CStringT<char>& path) override {
    state().call("AddVirtualBkgndVideo", path);
    return add(path, std::filesystem::path(path.str()).stem().string(), 2);
  }

 private:
  // Refused when "AddVirtualBkgnd" (or "AddVirtualBkgnd <name>") answers 0; the record gets a new id.
  const Item* add(const Bsk::CStringT<char>& path, const std::string& name, std::uint32_t type) {
    if (state().answer("AddVirtualBkgnd", 1) != 1 || state().answer("AddVirtualBkgnd " + name, 1) != 1) return nullptr;
    std::lock_guard lock(state().mutex);
    Item item;
    item.name = name;
    item.path = path;
    item.guid = "added-" + std::to_string(++state().vbAdded);
    item.type = type;
    state().backgrounds.push_back(item);
    state().vbReady.insert(path.str());
    return &state().backgrounds.back();
  }
  template <class F>
  const Item* find(F&& matches) {
    std::lock_guard lock(state().mutex);
    for (const auto& item : state().backgrounds)
      if (matches(item)) return &item;
    return nullptr;
  }
  int has(const std::set<std::string>& paths, const Item& item) {
    std::lock_guard lock(state().mutex);
    return paths.count(item.path.str()) ? 1 : 0;
  }
};

template <class I, class Sim>
I* handOut(const char* name);

class SimulatedVideoAPI : public IBskVideoAPI {
 public:
  int CanSupportBlurVirtualBackground(std::int32_t option) override {
    return capability("CanSupportBlurVirtualBackground", option);
  }
  int CanSupportSmartVirtualBackground(std::int32_t option) override {
    return capability("CanSupportSmartVirtualBackground", option);
  }
  int CanSupportSmartVirtualBackgroundVideo(std::int32_t option) override {
    return capability("CanSupportSmartVirtualBackgroundVideo", option);
  }
  int CanSupportGreenVirtualBackgroundVideo(std::int32_t option) override {
    return capability("CanSupportGreenVirtualBackgroundVideo", option);
  }
  int CanSupport3DAvatarEffect(std::int32_t option) override { return capability("CanSupport3DAvatarEffect", option); }
  int CanSupportFaceMakeup(std::int32_t option) override { return capability("CanSupportFaceMakeup", option); }
  int CanSupportPortraitLighting(std::int32_t option) override {
    return capability("CanSupportPortraitLighting", option);
  }
  int CanSupportPoseCorrection(std::int32_t option) override { return capability("CanSupportPoseCorrection", option); }
  std::int32_t GetStatusByName(const Bsk::CStringT<char>& name) override {
    state().call("GetStatusByName", name);
    return static_cast<std::int32_t>(state().answer("GetStatusByName " + name.str(), 0));
  }
  void GetVideoBkgndSetting(BskVideoBkgndSetting& setting) override {
    state().call("GetVideoBkgndSetting");
    std::lock_guard lock(state().mutex);
    setting = state().background;
  }
  void SetVideoBkgndSetting(const BskVideoBkgndSetting& setting) override {
    state().call("SetVideoBkgndSetting", setting.bkg_type_, setting.path_);
    std::lock_guard lock(state().mutex);
    state().background = setting;
  }
  Bsk3DAvatarSetting Get3DAvatarSetting() override {
    state().call("Get3DAvatarSetting");
    std::lock_guard lock(state().mutex);
    return state().avatar;
  }
  Bsk3DAvatarSetting GetLastUsed3DAvatarSetting() override {
    std::lock_guard lock(state().mutex);
    return state().lastUsedAvatar;
  }
  void Set3DAvatarSetting(const Bsk3DAvatarSetting& setting) override {
    state().call("Set3DAvatarSetting", setting.type, setting.index, setting.value);
    std::lock_guard lock(state().mutex);
    state().avatar = setting;
  }
  int Is3DAvatarApplied() override { return capability("Is3DAvatarApplied", 0); }
  int IsStudioEffectSettingPersist(std::int32_t option) override {
    return capability("IsStudioEffectSettingPersist", option);
  }
  void SetStudioEffectSettingPersist(bool persist) override {
    state().call("SetStudioEffectSettingPersist", persist);
    std::lock_guard lock(state().mutex);
    state().answers["IsStudioEffectSettingPersist"] = persist ? 1 : 0;
  }
  int IsLipsyncRunning() override { return capability("IsLipsyncRunning", 0); }
  IBskVideoSettingAPI* GetVideoSettingAPI() override {
    return handOut<IBskVideoSettingAPI, SimulatedVideoSettingAPI>("IBskVideoSettingAPI");
  }
  IBskCustomAvatarDataAPI* GetCustomAvatarDataAPI() override {
    return handOut<IBskCustomAvatarDataAPI, SimulatedCustomAvatarDataAPI>("IBskCustomAvatarDataAPI");
  }
  IBskPhotorealisticAvatarAPI* GetPhotorealisticAvatarAPI() override {
    return handOut<IBskPhotorealisticAvatarAPI, SimulatedPhotorealisticAvatarAPI>("IBskPhotorealisticAvatarAPI");
  }
  IBskFaceMakeupDataAPI* GetFaceMakeupDataAPI() override {
    return handOut<IBskFaceMakeupDataAPI, SimulatedFaceMakeupDataAPI>("IBskFaceMakeupDataAPI");
  }

  std::uint32_t GetRenderObjectCount() override {
    std::lock_guard lock(state().mutex);
    return static_cast<std::uint32_t>(state().renders.size());
  }
  IBskRenderObject* GetRenderObjectAt(std::uint32_t index) override {
    std::lock_guard lock(state().mutex);
    return index < state().renders.size() ? renderObject(index) : nullptr;
  }
  IBskRenderObject* GetRenderObjectByView(void* view) override {
    std::lock_guard lock(state().mutex);
    for (std::size_t i = 0; i < state().renders.size(); ++i)
      if (state().renders[i].view == view) return renderObject(i);
    return nullptr;
  }
  IBskVideoDeviceController* GetCurrentVideoDeviceController() override {
    std::lock_guard lock(state().mutex);
    if (!state().currentCamera) return nullptr;
    current_ = std::make_unique<SimulatedDeviceController>(*state().currentCamera);
    return current_.get();
  }
  std::int32_t GetCameraRotation(const Bsk::CStringT<char>& deviceID) override {
    state().call("GetCameraRotation", deviceID);
    std::lock_guard lock(state().mutex);
    auto it = state().rotations.find(deviceID.str());
    return it == state().rotations.end() ? 0 : it->second;
  }
  void ApplyRotation(void* view, std::int32_t rotation) override {
    (void)view;
    state().call("ApplyRotation", rotation);
  }
  void RefreshEffects() override { state().call("RefreshEffects"); }
  int Is3DAvatarSettingPersist(std::int32_t) override { return egret_avatars::settingPersist(); }
  void Set3DAvatarSettingPersist(bool persist) override { egret_avatars::setSettingPersist(persist); }
  void Enable3DAvatar(bool enable) override {
    state().call("Enable3DAvatar", enable);
    std::lock_guard lock(state().mutex);
    state().answers["Is3DAvatarApplied"] = enable ? 1 : 0;
  }
  int CanSupportPhotorealisticAvatar() override { return capability("CanSupportPhotorealisticAvatar", 0); }
  int IsVideoModelDownloaded(const Bsk::CStringT<char>& name) override { return model("IsVideoModelDownloaded", name); }
  int IsVideoModelDownloading(const Bsk::CStringT<char>& name) override {
    return model("IsVideoModelDownloading", name);
  }
  int DownloadVideoModel(const Bsk::CStringT<char>& name) override { return model("DownloadVideoModel", name); }

  int NeedPromptBiometricDisclaimer() override { return static_cast<int>(state().answer("NeedPromptBiometricDisclaimer", 0)); }
  void AgreeBiometricDisclaimer() override { state().call("AgreeBiometricDisclaimer"); }
  void DisagreeBiometricDisclaimer() override { state().call("DisagreeBiometricDisclaimer"); }
  int NeedBiometricConsentForFaceMakeupType(std::int32_t type) override {
    state().call("NeedBiometricConsentForFaceMakeupType", type);
    return static_cast<int>(state().answer("NeedBiometricConsentForFaceMakeupType", 0));
  }
  int Is3DAvatarSelected() override { return static_cast<int>(state().answer("Is3DAvatarSelected", 0)); }
  int IsAutoApply3DAvatar() override { return static_cast<int>(state().answer("IsAutoApply3DAvatar", 0)); }
  void GetFaceMakeupSetting(std::vector<BskFaceMakeupID>& ids) override {
    std::lock_guard lock(state().mutex);
    ids = state().appliedFilters;
  }
  void SetFaceMakeupSetting(const std::vector<BskFaceMakeupID>& ids) override {
    std::string list;
    for (const auto& id : ids) list += (list.empty() ? "" : ",") + std::to_string(id.type) + ":" + std::to_string(id.index);
    state().call("SetFaceMakeupSetting", list);
    std::lock_guard lock(state().mutex);
    state().appliedFilters = ids;
  }
  int IsFaceMakeupSettingPersist(std::int32_t option) override {
    (void)option;
    std::lock_guard lock(state().mutex);
    return state().filterPersist;
  }
  void SetFaceMakeupSettingPersist(bool persist) override {
    state().call("SetFaceMakeupSettingPersist", persist);
    std::lock_guard lock(state().mutex);
    state().filterPersist = persist ? 1 : 0;
  }
  // Asks until told otherwise.
  int IsAskBeforeRemovingAppFilter() override {
    return static_cast<int>(state().answer("IsAskBeforeRemovingAppFilter", 1));
  }
  void SetAskBeforeRemovingAppFilter(bool ask) override {
    state().call("SetAskBeforeRemovingAppFilter", ask);
    std::lock_guard lock(state().mutex);
    state().answers["IsAskBeforeRemovingAppFilter"] = ask ? 1 : 0;
  }
  BskStudioEffectSettingData GetStudioEffectSetting(std::int32_t category) override {
    std::lock_guard lock(state().mutex);
    auto it = state().studio.find(category);
    if (it != state().studio.end()) return it->second;
    BskStudioEffectSettingData none;
    none.category = category;
    return none;
  }
  void SetStudioEffectSetting(std::int32_t category, const BskStudioEffectSettingData& setting) override {
    state().call("SetStudioEffectSetting", category, setting.type, setting.index, setting.customFlag,
                 static_cast<std::int64_t>(setting.color), static_cast<int>(setting.opacity));
    std::lock_guard lock(state().mutex);
    state().studio[category] = setting;
  }
  void ClearAllStudioEffectSettings() override {
    state().call("ClearAllStudioEffectSettings");
    std::lock_guard lock(state().mutex);
    state().studio.clear();
  }

  void GetCameraList(std::vector<BskDeviceInfo*>& devices) override {
    state().call("GetCameraList");
    fillList("camera", devices);
  }
  void GetDefaultCameraId(Bsk::CStringT<char>& deviceID) override {
    state().call("GetDefaultCameraId");
    deviceID = current();
  }
  Bsk::CStringT<char> GetCurrentCameraId() override {
    state().call("GetCurrentCameraId");
    return current();
  }
  int SelectCamera(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) override {
    state().call("SelectCamera", deviceID, deviceName);
    if (!device_catalogue::find(device_catalogue::current(), "camera", deviceID.str())) return 0;
    std::lock_guard lock(state().mutex);
    state().selected["camera"] = deviceID.str();
    return 1;
  }

 private:
  int capability(const std::string& name, std::int32_t option) {
    state().call(name, option);
    return static_cast<int>(state().answer(name, 0));
  }
  int model(const std::string& query, const Bsk::CStringT<char>& name) {
    state().call(query, name);
    return static_cast<int>(state().answer(query, 0));
  }
  // Records stay until the next change of the list (the caller holds them
  // no longer than the call).
  IBskRenderObject* renderObject(std::size_t index) {
    if (objects_.size() != state().renders.size() || generation_ != rendersGeneration()) {
      objects_.clear();
      for (const auto& r : state().renders) objects_.push_back(std::make_unique<SimulatedRenderObject>(r));
      generation_ = rendersGeneration();
    }
    return objects_[index].get();
  }
  std::string current() {
    auto cameras = catalogueList("camera");
    std::lock_guard lock(state().mutex);
    auto id = state().selected["camera"];
    for (const auto& c : cameras)
      if (c.id == id) return id;
    return cameras.empty() ? std::string() : cameras.front().id;
  }
  std::vector<std::unique_ptr<SimulatedRenderObject>> objects_;
  std::uint64_t generation_ = 0;
  std::unique_ptr<SimulatedDeviceController> current_;
};

class SimulatedConfInst : public IBskConfInst {
 public:
  void SetNeedSmartRecognitionPopup(std::int32_t kind, bool popup) override {
    state().call("SetNeedSmartRecognitionPopup", kind, popup);
  }
};

class SimulatedConfAPI : public IBskConfAPI {
 public:
  Bsk::CStringT<char> GetSupportLink() override {
    state().call("GetSupportLink");
    std::lock_guard lock(state().mutex);
    return state().supportLink;
  }
  bool IsTestResultReportWanted() override {
    state().call("IsTestResultReportWanted");
    return state().answer("IsTestResultReportWanted", 1) != 0;
  }
  void ReportTestResult(const std::map<std::int32_t, std::int32_t>& results) override {
    std::string call = "ReportTestResult";
    for (const auto& [kind, result] : results) call += " " + std::to_string(kind) + ":" + std::to_string(result);
    state().call(call);
  }
  void SetEndTestIsTestMeeting(bool isTestMeeting) override { state().call("SetEndTestIsTestMeeting", isTestMeeting); }
};

class SimulatedConfUIMgr : public NSObject, public IVQConfUIMgr {};

std::string& drawingAppearanceName() {
  static auto* name = new std::string("NSAppearanceNameDarkAqua");
  return *name;
}

class SimulatedThemeMgr : public IVLMTThemeMgr {
 public:
  std::shared_ptr<NSAppearance> drawingAppearance() override {
    return NSAppearance::appearanceNamed(drawingAppearanceName());
  }
};

class SimulatedMeetingAudioMgr : public IVLMTAudioMgr {
 public:
  void addAudioFeature(int feature) override { state().call("addAudioFeature", feature); }
  void releaseAudioFeature(int feature) override { state().call("releaseAudioFeature", feature); }
};

class SimulatedMeetingRouter : public NSObject, public IVLMTRouterCenter {
 public:
  std::shared_ptr<IVLMTThemeMgr> themeMgr() override { return theme_; }
  std::shared_ptr<IVLMTAudioMgr> audioMgr() override { return audio_; }
  std::shared_ptr<IVLConfReactionsMgr> reactionsMgr() override { return egret_avatars::reactionsMgr(); }

 private:
  std::shared_ptr<IVLMTThemeMgr> theme_ = std::make_shared<SimulatedThemeMgr>();
  std::shared_ptr<IVLMTAudioMgr> audio_ = std::make_shared<SimulatedMeetingAudioMgr>();
};

template <class I, class Sim>
I* handOut(const char* name) {
  static Sim* sim = new Sim();
  return state().isPresent(name) ? sim : nullptr;
}

const char* const kInterfaces[] = {"IBskAudioAPI",        "IBskVideoAPI",         "IBskConfAPI",
                                   "IBskConfInst",        "VLConfSession",        "IBskConfInstContext",
                                   "IBskVideoSettingAPI", "IBskCustomAvatarDataAPI", "IBskPhotorealisticAvatarAPI",
                                   "IBskFaceMakeupDataAPI", "IBskVirtualBkgndAPI"};
}  // namespace

IBskConfContext* VLConfHelper::getConfContext() {
  static SimulatedConfContext* context = new SimulatedConfContext();
  return state().contextPresent ? context : nullptr;
}
IBskAudioAPI* VLConfHelper::getAudioApi() { return handOut<IBskAudioAPI, SimulatedAudioAPI>("IBskAudioAPI"); }
IBskVideoAPI* VLConfHelper::getVideoApi() { return handOut<IBskVideoAPI, SimulatedVideoAPI>("IBskVideoAPI"); }
IBskVirtualBkgndAPI* VLConfHelper::getVBApi() {
  return handOut<IBskVirtualBkgndAPI, SimulatedVirtualBkgndAPI>("IBskVirtualBkgndAPI");
}
IBskConfAPI* VLConfHelper::getConfApi() { return handOut<IBskConfAPI, SimulatedConfAPI>("IBskConfAPI"); }
IBskConfInst* VLConfHelper::getConfInst() const { return handOut<IBskConfInst, SimulatedConfInst>("IBskConfInst"); }
IBskAudioAPI* VLConfHelper::getConfInstAudioApi() const { return getAudioApi(); }
IBskVideoAPI* VLConfHelper::getConfInstVideoApi() const { return getVideoApi(); }
// The instance context answers from the same simulated meeting as the context.
IBskConfContext* VLConfHelper::getConfInstContext() const {
  static SimulatedConfContext* context = new SimulatedConfContext();
  return state().isPresent("IBskConfInstContext") ? context : nullptr;
}
bool VLConfHelper::isDeepfakeEffectsDisabled() const {
  state().call("isDeepfakeEffectsDisabled");
  return state().answer("isDeepfakeEffectsDisabled", 0) != 0;
}

std::shared_ptr<VLConfSession> VLConfSession::currentSession() {
  static auto* session = new std::shared_ptr<VLConfSession>(std::make_shared<VLConfSession>());
  return state().isPresent("VLConfSession") ? *session : nullptr;
}
std::shared_ptr<VLConfSession> VLConfSession::defaultSession() {
  static auto* session = new std::shared_ptr<VLConfSession>(std::make_shared<VLConfSession>());
  return *session;
}
std::shared_ptr<VLConfHelper> VLConfSession::vlConfHelper() const {
  static auto* helper = new std::shared_ptr<VLConfHelper>(std::make_shared<VLConfHelper>());
  return *helper;
}

std::shared_ptr<VQConfHelper> VQConfHelper::sharedConfHelper() {
  static std::shared_ptr<VQConfHelper> helper = std::make_shared<VQConfHelper>();
  return helper;
}

bool VQConfHelper::isPTLogin() const { return state().ptLogin; }

namespace egret_controls {
void setConfContextPresent(bool present) { state().contextPresent = present; }
void setWebEnableAutoHideInterfaces(int value) { state().webEnableAutoHide = value; }
void setNotAllowAutoHideInterfaces(int checked, bool reportsLocked, bool locked) {
  state().checked = checked;
  state().reportsLocked = reportsLocked;
  state().locked = locked;
}
void setPTLogin(bool loggedIn) { state().ptLogin = loggedIn; }
void setSwitchThemeDisabled(int value) { state().switchThemeDisabled = value; }
void setDrawingAppearance(const std::string& name) { drawingAppearanceName() = name; }

void setConfUIPresent(bool present) {
  auto& router = VLRouterCenter::shared();
  if (present) {
    router.registerSingletonForProtocol<IVQConfUIMgr>(std::make_shared<SimulatedConfUIMgr>());
    router.registerSingletonForProtocol<IVLMTRouterCenter>(std::make_shared<SimulatedMeetingRouter>());
  } else {
    router.removeSingletonForProtocol<IVQConfUIMgr>();
    router.removeSingletonForProtocol<IVLMTRouterCenter>();
  }
}

void setMeetingPresent(bool present) {
  for (const char* name : kInterfaces) setInterfacePresent(name, present);
  setConfContextPresent(present);
}
void setInterfacePresent(const std::string& className, bool present) {
  if (className == "IBskConfContext") return setConfContextPresent(present);
  std::lock_guard lock(state().mutex);
  if (present)
    state().present.insert(className);
  else
    state().present.erase(className);
}
void setAnswer(const std::string& query, std::int64_t value) {
  std::lock_guard lock(state().mutex);
  state().answers[query] = value;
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
  ++state().rendersChanged;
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
  if (result == 1) {
    state().vbReady.insert(path);
    state().vbFailed.erase(path);
  } else {
    state().vbFailed.insert(path);
  }
}
void setPhotorealisticAvatars(std::vector<BskPhotorealisticAvatarItem> avatars) {
  std::lock_guard lock(state().mutex);
  state().photorealistic = std::move(avatars);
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
    state().faceMakeupDownloading.erase({type, index});
    if (result == 1) state().faceMakeupReady.insert({type, index});
  }
  dispatch_async(dispatch_get_main_queue(), [=] {
    NSNotificationCenter::defaultCenter().postNotificationName(
        "kVLFaceMakeupDataDownloaded", nullptr, {{"result", result}, {"type", type}, {"index", index}, {"cate", cate}});
  });
}
void setCustomAvatars(std::vector<BskCustom3DAvatarItem> avatars) {
  std::lock_guard lock(state().mutex);
  state().customAvatars = std::move(avatars);
}
void setCustomAvatarDataReady(const AvatarId& id) {
  std::lock_guard lock(state().mutex);
  state().avatarReady.insert({id.type, id.index});
}
void setLastUsed3DAvatarSetting(const Bsk3DAvatarSetting& setting) {
  std::lock_guard lock(state().mutex);
  state().lastUsedAvatar = setting;
}
void setStudioEffectSetting(const BskStudioEffectSettingData& setting) {
  std::lock_guard lock(state().mutex);
  state().studio[setting.category] = setting;
}
BskStudioEffectSettingData studioEffectSetting(std::int32_t category) {
  std::lock_guard lock(state().mutex);
  auto it = state().studio.find(category);
  if (it != state().studio.end()) return it->second;
  BskStudioEffectSettingData none;
  none.category = category;
  return none;
}
std::vector<std::string> calls() {
  std::lock_guard lock(state().mutex);
  return state().calls;
}
void clearCalls() {
  std::lock_guard lock(state().mutex);
  state().calls.clear();
}
void reset() {
  resetCaptionFonts();
  egret_avatars::reset();
  auto& s = state();
  s.contextPresent = false;
  s.webEnableAutoHide = 0;
  s.checked = 0;
  s.reportsLocked = false;
  s.locked = false;
  s.ptLogin = false;
  s.switchThemeDisabled = 0;
  drawingAppearanceName() = "NSAppearanceNameDarkAqua";
  std::lock_guard lock(s.mutex);
  s.present.clear();
  s.answers.clear();
  s.supportLink.clear();
  s.nullEntries = false;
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
  s.renders.clear();
  ++s.rendersChanged;
  s.currentCamera.reset();
  s.rotations.clear();
  s.appliedFilters.clear();
  s.filterPersist = 0;
  s.faceMakeups.clear();
  s.faceMakeupReady.clear();
  s.faceMakeupDownloading.clear();
  s.studio.clear();
  s.customAvatars.clear();
  s.avatarReady.clear();
  s.avatarDownloading.clear();
  s.lastUsedAvatar = {};
  s.photorealistic.clear();
  s.backgrounds.clear();
  s.vbReady.clear();
  s.vbDownloading.clear();
  s.vbFailed.clear();
  s.vbSHA256.clear();
  s.vbAdded = 0;
  ++s.generation;
}
}  // namespace egret_controls
