/*
 * Keeps a catalogue of avatar elements, colors and effects, plus the sets of ids whose data is
 * missing or being downloaded, all behind one mutex. The setters in egret_controls prepare that
 * state and the egret_avatar_elements functions read it. A download starts with download() and
 * stays in progress until finishAvatarElementDownload() settles it and notifies observers on the
 * main queue.
 */
#include "Egret/EgretAvatarElements.h"

#include <mutex>
#include <set>
#include <utility>

#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Egret/Egret+Internal.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLKitShared.h"

namespace {
using Key = std::pair<std::int32_t, std::int32_t>;
struct ElementState {
  std::mutex mutex;
  CustomAvatarElementCatalogue catalogue;
  // Ids are held by type and index. Readiness is stored as its opposite, so an id nobody marked
  // missing counts as ready, even one the catalogue doesn't list.
  std::set<Key> missing, downloading;
};
ElementState& elements() { return *VLKitShared<ElementState>(); }
Key key(const velt_data::Custom3DAvatarElementId& id) { return {id.type, id.index}; }

template <class List>
std::int32_t countOf(const List& lists, std::int32_t category) {
  // Uses find so that asking about an unknown category yields 0 without adding an empty list.
  auto it = lists.find(category);
  return it == lists.end() ? 0 : static_cast<std::int32_t>(it->second.size());
}
// Returns the address of the record inside the list, or null for an unknown category or an index
// outside 0 to size - 1. The address outlives the caller's lock but not the list: replacing or
// resetting the catalogue ends its validity.
template <class List>
auto recordOf(const List& lists, std::int32_t category, std::int32_t index) -> decltype(&lists.begin()->second[0]) {
  auto it = lists.find(category);
  if (it == lists.end() || index < 0 || index >= static_cast<std::int32_t>(it->second.size())) return nullptr;
  return &it->second[static_cast<std::size_t>(index)];
}
}  // namespace

namespace egret_avatar_elements {
std::int32_t elementCount(std::int32_t category) {
  std::lock_guard lock(elements().mutex);
  return countOf(elements().catalogue.elements, category);
}
const velt_data::Custom3DAvatarElement_s* elementAt(std::int32_t category, std::int32_t index) {
  std::lock_guard lock(elements().mutex);
  return recordOf(elements().catalogue.elements, category, index);
}
std::int32_t colorCount(std::int32_t category) {
  std::lock_guard lock(elements().mutex);
  return countOf(elements().catalogue.colors, category);
}
const velt_data::Custom3DAvatarElementColor_s* colorAt(std::int32_t category, std::int32_t index) {
  std::lock_guard lock(elements().mutex);
  return recordOf(elements().catalogue.colors, category, index);
}
std::int32_t effectCount(std::int32_t category) {
  std::lock_guard lock(elements().mutex);
  return countOf(elements().catalogue.effects, category);
}
const velt_data::Custom3DAvatarElementEffect_s* effectAt(std::int32_t category, std::int32_t index) {
  std::lock_guard lock(elements().mutex);
  return recordOf(elements().catalogue.effects, category, index);
}
int isReady(const velt_data::Custom3DAvatarElementId& id) {
  std::lock_guard lock(elements().mutex);
  return elements().missing.count(key(id)) ? 0 : 1;
}
int isDownloading(const velt_data::Custom3DAvatarElementId& id) {
  std::lock_guard lock(elements().mutex);
  return elements().downloading.count(key(id)) ? 1 : 0;
}
// Marks the id as downloading and answers 1 whatever its state. The missing mark stays, so
// isReady() keeps its answer until the download finishes. Asking twice leaves a single entry.
int download(const velt_data::Custom3DAvatarElementId& id, std::int32_t option) {
  vl_egret::state().call("DownloadElement", id.type, id.index, option);
  std::lock_guard lock(elements().mutex);
  elements().downloading.insert(key(id));
  return 1;
}
void reset() {
  std::lock_guard lock(elements().mutex);
  elements().catalogue = {};
  elements().missing.clear();
  elements().downloading.clear();
}
}  // namespace egret_avatar_elements

namespace egret_controls {
void setAvatarElementCatalogue(CustomAvatarElementCatalogue catalogue) {
  std::lock_guard lock(elements().mutex);
  elements().catalogue = std::move(catalogue);
}
void setAvatarElementMissing(velt_data::Custom3DAvatarElementId id) {
  std::lock_guard lock(elements().mutex);
  elements().missing.insert(key(id));
}
void finishAvatarElementDownload(velt_data::Custom3DAvatarElementId id, std::int32_t result) {
  std::int32_t category = 0;
  {
    std::lock_guard lock(elements().mutex);
    auto& s = elements();
    s.downloading.erase(key(id));
    // Any result other than 1 ends the download but leaves a missing element missing, so it can be
    // requested again.
    if (result == 1) s.missing.erase(key(id));
    // The category isn't part of the id, so it is searched for in the catalogue. It stays 0 when
    // no list holds the id, and the last match wins if several do.
    for (const auto& [listed, list] : s.catalogue.elements)
      for (const auto& e : list)
        if (key(e.elementId) == key(id)) category = listed;
  }
  nlohmann::json info = {{"result", result}, {"type", id.type}, {"index", id.index}, {"category", category}};
  // Posted after the lock is released and the sets are updated, so an observer can call isReady()
  // or isDownloading() and see the outcome.
  dispatch_async(dispatch_get_main_queue(), [info = std::move(info)] {
    NSNotificationCenter::defaultCenter().postNotificationName("k3DAvatarElementDownloaded", nullptr, info);
  });
}
}  // namespace egret_controls
