/*
 * Simulates face-makeup styles and studio effects. The egret_face_makeup functions are the
 * meeting's side and write several of their calls to the call record, while the egret_controls
 * functions let a test set lists, readiness and answers. Both sides work on one mutex-guarded
 * state. A download accepted by download() stays in progress until finishFaceMakeupDownload() ends
 * it and posts the result on the main queue.
 */
#include "Egret/FaceMakeupData.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Dispatch/Dispatch.h"
#include "Egret/FaceMakeupControls.h"
#include "Foundation/NSNotificationCenter.h"

namespace {

struct FaceMakeupState {
  std::mutex mutex;
  // Records stay where they are until the list of their kind is set again.
  std::map<std::int32_t, std::vector<velt_data::FaceMakeupItem_s>> lists;
  // Both sets hold type and index pairs and are independent of the lists, so a style can be ready
  // or downloading without being listed.
  std::set<std::pair<std::int32_t, std::int32_t>> ready, downloading;
  int downloadAnswer = 1;
  std::map<std::int32_t, BskStudioEffectSettingData> studio;
};
FaceMakeupState& state() {
  // Created on first use and never destroyed, so it remains usable by code that runs during exit.
  static auto* s = new FaceMakeupState();
  return *s;
}

// Starts with a space so it can follow a call name directly: type 3, index 7 turns
// "DownloadFaceMakeupData" into "DownloadFaceMakeupData 3 7".
std::string idText(std::int32_t type, std::int32_t index) {
  return " " + std::to_string(type) + " " + std::to_string(index);
}

void postOnMain(const char* name, nlohmann::json userInfo) {
  dispatch_async(dispatch_get_main_queue(), [name, userInfo = std::move(userInfo)] {
    NSNotificationCenter::defaultCenter().postNotificationName(name, nullptr, userInfo);
  });
}

}  // namespace

namespace egret_face_makeup {
std::int32_t itemCount(std::int32_t kind) {
  // The call is recorded before the lock is taken, so the recorder never runs under this mutex.
  egretRecordCall("GetFaceMakeupItemCount " + std::to_string(kind));
  std::lock_guard lock(state().mutex);
  auto it = state().lists.find(kind);
  return it == state().lists.end() ? 0 : static_cast<std::int32_t>(it->second.size());
}
// Gives null for an unknown kind or a position out of range. Besides setting the kind's list
// again, reset() also ends the life of the returned record.
const velt_data::FaceMakeupItem_s* itemAt(std::int32_t kind, std::int32_t position) {
  std::lock_guard lock(state().mutex);
  auto it = state().lists.find(kind);
  if (it == state().lists.end() || position < 0 || position >= static_cast<std::int32_t>(it->second.size()))
    return nullptr;
  return &it->second[static_cast<std::size_t>(position)];
}
int isDataReady(std::int32_t type, std::int32_t index) {
  std::lock_guard lock(state().mutex);
  return state().ready.count({type, index}) ? 1 : 0;
}
int isDataDownloading(std::int32_t type, std::int32_t index) {
  std::lock_guard lock(state().mutex);
  return state().downloading.count({type, index}) ? 1 : 0;
}
int download(std::int32_t type, std::int32_t index) {
  egretRecordCall("DownloadFaceMakeupData" + idText(type, index));
  std::lock_guard lock(state().mutex);
  // An answer other than 1 is a refusal: it is returned as it is and nothing starts downloading.
  if (state().downloadAnswer == 1) state().downloading.insert({type, index});
  return state().downloadAnswer;
}
BskStudioEffectSettingData studioEffect(std::int32_t category) {
  egretRecordCall("GetStudioEffectSetting " + std::to_string(category));
  // The lock is taken inside the called accessor. It must not be held here, since std::mutex can't
  // be locked twice by one thread. A test that calls the accessor directly adds nothing to the
  // call record.
  return egret_controls::studioEffectSetting(category);
}
void setStudioEffect(std::int32_t category, const BskStudioEffectSettingData& s) {
  // The recorded fields follow the order category, type, index, isCustom, color, opacity,
  // separated by single spaces; tests that compare the text depend on it.
  egretRecordCall("SetStudioEffectSetting " + std::to_string(category) + idText(s.type, s.index) + " " +
                  std::to_string(s.isCustom) + " " + std::to_string(s.color) + " " + std::to_string(s.opacity));
  egret_controls::setStudioEffectSetting(category, s);
}
void reset() {
  std::lock_guard lock(state().mutex);
  state().lists.clear();
  state().ready.clear();
  state().downloading.clear();
  // The answer goes back to 1, so downloads are accepted again after a reset.
  state().downloadAnswer = 1;
  state().studio.clear();
}
}  // namespace egret_face_makeup

namespace egret_controls {
void setFaceMakeupItems(std::int32_t kind, std::vector<velt_data::FaceMakeupItem_s> items) {
  std::lock_guard lock(state().mutex);
  state().lists[kind] = std::move(items);
}
void setFaceMakeupDataReady(std::int32_t type, std::int32_t index, bool ready) {
  std::lock_guard lock(state().mutex);
  if (ready)
    state().ready.insert({type, index});
  else
    state().ready.erase({type, index});
}
void setFaceMakeupDownloadAnswer(int answer) {
  std::lock_guard lock(state().mutex);
  state().downloadAnswer = answer;
}
void finishFaceMakeupDownload(std::int32_t cate, std::int32_t type, std::int32_t index, bool result) {
  {
    std::lock_guard lock(state().mutex);
    state().downloading.erase({type, index});
    // A failed download leaves readiness untouched: a style that was ready before stays ready.
    if (result) state().ready.insert({type, index});
  }
  // Queued once the lock is gone and the sets are final. The cate value is passed through to
  // observers and plays no part in the lookup by type and index.
  postOnMain("kVLFaceMakeupDataDownloaded", {{"result", result}, {"type", type}, {"index", index}, {"cate", cate}});
}
void postFaceMakeupThumbDownloaded(std::int32_t cate) {
  postOnMain("kVLFaceMakeupThumbDownloaded", {{"type", -1}, {"index", -1}, {"cate", cate}});
}
BskStudioEffectSettingData studioEffectSetting(std::int32_t category) {
  std::lock_guard lock(state().mutex);
  auto it = state().studio.find(category);
  if (it != state().studio.end()) return it->second;
  // With nothing stored, the caller gets a default setting that carries the requested category.
  // Using find above keeps such a read from storing an entry.
  BskStudioEffectSettingData none;
  none.category = category;
  return none;
}
void setStudioEffectSetting(std::int32_t category, const BskStudioEffectSettingData& setting) {
  std::lock_guard lock(state().mutex);
  state().studio[category] = setting;
}
}  // namespace egret_controls
