#pragma once

// What the simulated meeting's source files share: the one record every
// interface reads and writes, and how an interface is handed out.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Egret/BskDeviceInfo.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/Controls.h"
#include "Egret/IBskVideoPhotorealisticAvatarDataMgr.h"
#include "Egret/VLUserHelper.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "ImageIO/ImageIOBitmap.h"
#include "Plover/CStringT.h"
#include "Plover/Custom3DAvatarPreviewState.h"

namespace vl_egret {

inline constexpr std::int64_t kDefaultPlaybackMilliseconds = 3000;
inline constexpr const char* kFirstDrawingAppearance = "NSAppearanceNameDarkAqua";

// A view as calls name it, "view1" for the first one seen; a session's calls
// end with the session.
std::string viewName(const void* view);
struct ViewRef {
  const void* view;
};
struct SessionRef {
  std::uint32_t number;
};
inline void appendArgument(std::string& call, ViewRef ref) { call += " " + viewName(ref.view); }
inline void appendArgument(std::string& call, SessionRef ref) { call += " in session " + std::to_string(ref.number); }
// A point in a view, as short as its numbers allow ("30 80").
struct PointRef {
  float x, y;
};
inline void appendArgument(std::string& call, PointRef point) {
  char text[64];
  std::snprintf(text, sizeof text, " %g %g", static_cast<double>(point.x), static_cast<double>(point.y));
  call += text;
}
inline void appendArgument(std::string& call, const Bsk::CStringT<char>& text) { call += " \"" + text.str() + "\""; }
inline void appendArgument(std::string& call, const std::string& text) { call += " \"" + text + "\""; }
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
  std::atomic<bool> defaultSessionPresent{true};

  std::mutex mutex;
  std::set<std::string> present;
  std::map<std::string, std::int64_t> answers;
  std::map<std::string, std::deque<std::int64_t>> queuedAnswers;  // given once each, before answers
  std::string supportLink;
  bool nullEntries = false;
  std::optional<std::vector<std::optional<BskDeviceInfo>>> cameraRecords;  // in place of the catalogue's
  std::vector<BskDeviceInfo> cameraRecordCopies;
  std::vector<std::int32_t> mirrorModes;
  std::map<std::string, std::string> selected;  // kind -> id; empty: the system's default
  std::optional<std::int64_t> playbackMilliseconds = kDefaultPlaybackMilliseconds;
  std::uint64_t firstTimeFlags = 0;
  std::int32_t micMode = 1;
  std::uint32_t nextHandle = 1;
  std::set<std::uint32_t> playing;
  VLRecord<std::string> calls;
  // The records the last list calls handed out, alive until the next one.
  std::map<std::string, std::vector<BskDeviceInfo>> lists;
  std::uint64_t generation = 0;  // a reset ends every sound that is still due
  std::uint64_t rendersChanged = 0;
  BskVideoBkgndSetting background;
  Bsk3DAvatarSetting avatar;
  std::map<std::string, int> videoSettings;   // written camera options
  std::set<std::string> lockedVideoSettings;  // camera options and auto framing the meeting locks
  std::vector<egret_controls::RenderObject> renders;
  std::optional<std::string> currentCamera;  // the running camera's controller
  std::map<std::string, std::int32_t> rotations;
  std::vector<BskFaceMakeupID> appliedFilters;
  int filterPersist = 0;
  std::map<std::int32_t, std::vector<BskFaceMakeupItem>> faceMakeups;  // by list kind
  std::set<std::pair<std::int32_t, std::int32_t>> faceMakeupReady, faceMakeupDownloading;
  std::map<std::int32_t, BskStudioEffectSettingData> studio;  // by category
  std::vector<BskCustom3DAvatarItem> customAvatars;
  velt_data::Custom3DAvatarComponent defaultComponent;
  std::optional<BskUserVideoStatus> mySelf;  // the local participant's video; none: no participant
  std::set<std::pair<std::int32_t, std::int32_t>> avatarReady, avatarDownloading;
  Bsk3DAvatarSetting lastUsedAvatar;
  std::vector<velt_data::ConfVideoBackgroundItem_s> backgrounds;
  std::set<std::string> vbReady, vbDownloading, vbFailed;
  std::map<std::string, std::string> vbSHA256;  // path -> digest
  int vbAdded = 0;
  // Sessions: the current one's number, and whether sessions hand out their helper.
  std::uint32_t currentSession = 1;
  bool helperPresent = true;
  std::map<const void*, int> viewNumbers;
  // Previews by view: the camera shown, and whether it runs (started, not stopped).
  struct Preview {
    std::string cameraID;
    bool running = false;
  };
  std::map<const void*, Preview> previews;
  // Custom-avatar previews by view, and the options record each apply passed last.
  std::map<const void*, velt_data::Custom3DAvatarPreviewState> avatarPreviews;
  std::map<const void*, BskCustom3DAvatarPreviewOptions> avatarPreviewOptions;
  std::map<const void*, std::uint32_t> viewRotations;
  std::map<std::string, ImageIOBitmap> cameraFrames;  // the picture each camera shows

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
    if (auto q = queuedAnswers.find(query); q != queuedAnswers.end() && !q->second.empty()) {
      auto next = q->second.front();
      q->second.pop_front();
      return next;
    }
    auto it = answers.find(query);
    return it == answers.end() ? fallback : it->second;
  }
};
ConfState& state();

// The simulated interface when the meeting hands it out, else none.
template <class I, class Sim>
I* handOut(const char* name) {
  return state().isPresent(name) ? VLKitShared<Sim>().get() : nullptr;
}

std::vector<device_catalogue::Device> catalogueList(const std::string& kind);
// The catalogue's devices of a kind as the meeting lists them, the held one selected.
void fillList(const std::string& kind, std::vector<BskDeviceInfo*>& out);

// The video interface's sub-interfaces, each handed out on its own.
IBskVideoSettingAPI* videoSettingAPI();
IBskCustomAvatarDataAPI* customAvatarDataAPI();
IBskVideoPhotorealisticAvatarDataMgr* photorealisticAvatarDataMgr();
IBskFaceMakeupDataAPI* faceMakeupDataAPI();

// The appearance the meeting window's theme draws in.
std::string& drawingAppearanceName();

}  // namespace vl_egret
