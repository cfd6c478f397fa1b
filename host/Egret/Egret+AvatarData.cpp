/*
 * Answers custom 3D avatar queries from the shared simulated state. Avatars sit in
 * state().customAvatars and are identified by the pair of type and index. Create, update and
 * delete change that list, while ready and downloading marks are kept in separate sets under the
 * same pair. A method that logs its call does so before anything else, so refused and failing
 * calls show up in the log too. Elements, colors and effects are passed on to
 * egret_avatar_elements.
 */
#include "Egret/Egret+Internal.h"
#include "Egret/EgretAvatarElements.h"

using namespace vl_egret;

#include <algorithm>

namespace {

constexpr std::int32_t kCreatedType = 1;

class SimulatedCustomAvatarDataAPI : public IBskCustomAvatarDataAPI {
 public:
  // The listed avatars unless a count is seeded.
  std::int32_t GetCustom3DAvatarCount() override {
    state().call("GetCustom3DAvatarCount");
    std::int64_t listed;
    {
      // The lock covers just the size read and is released before answer() runs.
      std::lock_guard lock(state().mutex);
      listed = static_cast<std::int64_t>(state().customAvatars.size());
    }
    return static_cast<std::int32_t>(state().answer("GetCustom3DAvatarCount", listed));
  }
  const BskCustom3DAvatarItem* GetCustom3DAvatarAt(std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    auto& list = state().customAvatars;
    // Bounds come from the real list, not from a seeded count: with 2 avatars and a seeded count
    // of 5, indexes 2 to 4 give null. The pointer goes into the vector itself, so it holds only
    // until the list is changed or replaced.
    return index >= 0 && index < static_cast<std::int32_t>(list.size()) ? &list[index] : nullptr;
  }
  int IsCustom3DAvatarDataReady(const AvatarId& id) override { return has(state().avatarReady, id); }
  int IsDownloadingCustom3DAvatar(const AvatarId& id) override { return has(state().avatarDownloading, id); }
  int DownloadCustom3DAvatar(const AvatarId& id, std::int32_t option) override {
    state().call("DownloadCustom3DAvatar", id.type, id.index, option);
    // "DownloadCustom3DAvatar" 0 refuses the download.
    if (state().answer("DownloadCustom3DAvatar", 1) == 0) return 0;
    std::lock_guard lock(state().mutex);
    // Marks the id as downloading and no more. The ready mark is a separate set, filled through
    // egret_controls::setCustomAvatarDataReady.
    state().avatarDownloading.insert({id.type, id.index});
    return 1;
  }
  int IsDefaultComponentReady() override { return static_cast<int>(state().answer("IsDefaultComponentReady", 0)); }
  int IsDownloadingDefaultComponent() override {
    return static_cast<int>(state().answer("IsDownloadingDefaultComponent", 0));
  }
  int DownloadDefaultComponent(std::int32_t option) override {
    // Just recorded: the two default component queries above keep answering what was seeded, or 0.
    state().call("DownloadDefaultComponent", option);
    return 1;
  }
  std::int32_t GetElementCount(std::int32_t category) override { return egret_avatar_elements::elementCount(category); }
  const velt_data::Custom3DAvatarElement_s* GetElementAt(std::int32_t category, std::int32_t index) override {
    return egret_avatar_elements::elementAt(category, index);
  }
  std::int32_t GetElementColorCount(std::int32_t category) override {
    return egret_avatar_elements::colorCount(category);
  }
  const velt_data::Custom3DAvatarElementColor_s* GetElementColorAt(std::int32_t category, std::int32_t index) override {
    return egret_avatar_elements::colorAt(category, index);
  }
  std::int32_t GetElementEffectCount(std::int32_t category) override {
    return egret_avatar_elements::effectCount(category);
  }
  const velt_data::Custom3DAvatarElementEffect_s* GetElementEffectAt(std::int32_t category,
                                                                     std::int32_t index) override {
    return egret_avatar_elements::effectAt(category, index);
  }
  int IsElementDataReady(const velt_data::Custom3DAvatarElementId& id) override {
    return egret_avatar_elements::isReady(id);
  }
  int IsDownloadingElement(const velt_data::Custom3DAvatarElementId& id) override {
    return egret_avatar_elements::isDownloading(id);
  }
  int DownloadElement(const velt_data::Custom3DAvatarElementId& id, std::int32_t option) override {
    return egret_avatar_elements::download(id, option);
  }
  const BskCustom3DAvatarItem* GetCustom3DAvatarById(const AvatarId& id) override {
    std::lock_guard lock(state().mutex);
    // The first match from the front wins if an id is listed twice. As with GetCustom3DAvatarAt,
    // the result points into the list.
    for (const auto& item : state().customAvatars)
      if (item.type == id.type && item.index == id.index) return &item;
    return nullptr;
  }
  // Listed after the others, one past the highest index of its type.
  int CreateCustom3DAvatar(const velt_data::Custom3DAvatarComponent& component, const Bsk::CStringT<char>& thumbPath,
                           AvatarId& id) override {
    state().call("CreateCustom3DAvatar", thumbPath);
    // Any answer but 1 refuses; the list and the caller's id are then left as they were.
    if (state().answer("CreateCustom3DAvatar", 1) != 1) return 0;
    std::lock_guard lock(state().mutex);
    auto& list = state().customAvatars;
    BskCustom3DAvatarItem item{kCreatedType, 1, thumbPath, component};
    // Numbering starts at 1 and skips gaps: with indexes 1 and 3 of this type listed, the new one
    // gets 4, not 2. Other types don't count. Deleting the highest one frees its number for the
    // next create.
    for (const auto& other : list)
      if (other.type == kCreatedType && other.index >= item.index) item.index = other.index + 1;
    // "CreatedCustom3DAvatarIndex" hands out another index (a host's bad answer).
    auto handed = state().answers.find("CreatedCustom3DAvatarIndex");
    // The seeded index replaces the computed one without a check against the list, so an index
    // already in use can be handed out.
    if (handed != state().answers.end()) item.index = static_cast<std::int32_t>(handed->second);
    list.push_back(item);
    id = {item.type, item.index};
    return 1;
  }
  // "UpdateCustom3DAvatar" answers when set; otherwise stored when listed.
  int UpdateCustom3DAvatar(const AvatarId& id, const velt_data::Custom3DAvatarComponent& component,
                           const Bsk::CStringT<char>& thumbPath) override {
    state().call("UpdateCustom3DAvatar", id.type, id.index, thumbPath);
    std::lock_guard lock(state().mutex);
    BskCustom3DAvatarItem* found = nullptr;
    // The loop doesn't stop at a match, so of two entries with the same id the last is updated.
    for (auto& item : state().customAvatars)
      if (item.type == id.type && item.index == id.index) found = &item;
    auto answer = state().answers.find("UpdateCustom3DAvatar");
    // The answers map is read directly, as the lock is already held. Without a seeded answer the
    // result is 1 for a listed id and 0 for an unlisted one.
    int result = answer != state().answers.end() ? static_cast<int>(answer->second) : (found ? 1 : 0);
    // A seeded 0 leaves a listed avatar unchanged, and a seeded 1 for an unlisted id reports
    // success with nothing stored.
    if (result != 0 && found) {
      found->component = component;
      found->thumbPath = thumbPath;
    }
    return result;
  }
  velt_data::Custom3DAvatarComponent GetDefaultComponent() override {
    state().call("GetDefaultComponent");
    std::lock_guard lock(state().mutex);
    return state().defaultComponent;
  }
  int DeleteCustom3DAvatar(const AvatarId& id) override {
    state().call("DeleteCustom3DAvatar", id.type, id.index);
    std::lock_guard lock(state().mutex);
    auto& list = state().customAvatars;
    auto it = std::find_if(list.begin(), list.end(), [&](const BskCustom3DAvatarItem& item) {
      return item.type == id.type && item.index == id.index;
    });
    if (it == list.end()) return 0;
    // Moves the later avatars down by one position, so indexes and pointers obtained earlier no
    // longer match.
    list.erase(it);
    return 1;
  }

 private:
  // The set comes in by reference and is read only after the lock is taken here, so callers must
  // not hold it for this purpose.
  static int has(const std::set<std::pair<std::int32_t, std::int32_t>>& set, const AvatarId& id) {
    std::lock_guard lock(state().mutex);
    return set.count({id.type, id.index}) ? 1 : 0;
  }
};

}  // namespace

IBskCustomAvatarDataAPI* vl_egret::customAvatarDataAPI() {
  return handOut<IBskCustomAvatarDataAPI, SimulatedCustomAvatarDataAPI>("IBskCustomAvatarDataAPI");
}
