/*
 * Holds the avatars, garments and preview states of a simulated service in memory, with one mutex
 * taken by each public method. seed fills the records, the read methods answer from them, and the
 * start and finish methods move generations and preview downloads along. Garments sit in a list
 * that keeps their order, while their preview state lives in a map by id. Lookups that return
 * pointers point into the lists, so a pointer outlasts the lock but not a change to its list.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Plover/RealisticAvatarSeed.h"

// What the simulated meeting and settings service keep of photorealistic
// avatars, each in its own records: Traits names the avatar record and its
// id (Traits::Avatar, Traits::Id), reads an id (Traits::id) and makes a
// record (Traits::make(id, state, thumbnail)). Records stay where they are
// until the list changes. A generated avatar is of type 1, numbered after
// the highest stored or generating one.
template <class Traits>
class RealisticAvatarStore {
 public:
  using Avatar = typename Traits::Avatar;
  using Id = typename Traits::Id;
  using ElementId = velt_data::Custom3DAvatarElementId;
  using Element = velt_data::PhotorealisticAvatarElement_s;
  using PreviewConfig = velt_data::PhotorealisticAvatarPreviewConfig;
  using Download = RealisticAvatarSeed::Download;
  static constexpr std::int32_t kGeneratedType = 1;
  static constexpr std::int32_t kReadyState = 10;

  void seed(const RealisticAvatarSeed& seed) {
    std::lock_guard lock(mutex_);
    avatars_.clear();
    for (const auto& a : seed.avatars) avatars_.push_back(Traits::make({a.type, a.index}, a.state, a.thumbnail));
    elements_.clear();
    previews_.clear();
    for (const auto& g : seed.garments) {
      elements_.push_back(g.element);
      // Two garments with one id are both listed but share one preview entry, the later one's.
      previews_[key(g.element.elementId)] = {g.preview, g.previewConfig};
    }
    defaultPreview_ = seed.defaultPreview;
    moderation_ = seed.moderation;
  }
  // Replaces the avatars alone; garments, previews and running generations stay.
  void setAvatars(std::vector<Avatar> avatars) {
    std::lock_guard lock(mutex_);
    avatars_ = std::move(avatars);
  }

  std::int64_t avatarCount() {
    std::lock_guard lock(mutex_);
    return static_cast<std::int64_t>(avatars_.size());
  }
  const Avatar* avatarAt(std::int64_t index) {
    std::lock_guard lock(mutex_);
    // The index is tested as a signed number, so -1 gives null rather than wrapping to a huge
    // position.
    return index >= 0 && index < static_cast<std::int64_t>(avatars_.size()) ? &avatars_[index] : nullptr;
  }
  const Avatar* avatarById(const Id& id) {
    std::lock_guard lock(mutex_);
    auto it = find(id);
    return it == avatars_.end() ? nullptr : &*it;
  }
  bool hasAvatar(const Id& id) {
    std::lock_guard lock(mutex_);
    return find(id) != avatars_.end();
  }
  void removeAvatar(const Id& id) {
    std::lock_guard lock(mutex_);
    auto it = find(id);
    // An unknown id is ignored. Erasing shifts the later avatars, so pointers handed out for them
    // before must be fetched again.
    if (it != avatars_.end()) avatars_.erase(it);
  }
  // The id a new generation takes, kept until it ends.
  Id startGeneration() {
    std::lock_guard lock(mutex_);
    // Starting from 0 makes the first generated index 1. With type 1 avatars 1 and 4 stored and 5
    // still generating, the new id is 6.
    std::int32_t highest = 0;
    for (const auto& a : avatars_)
      if (Traits::id(a).type == kGeneratedType) highest = std::max(highest, Traits::id(a).index);
    // Counting the running ones keeps two overlapping generations from taking the same id.
    for (const auto& g : generating_)
      if (g.type == kGeneratedType) highest = std::max(highest, g.index);
    Id id{kGeneratedType, highest + 1};
    generating_.push_back(id);
    return id;
  }
  // 1 stores the avatar, ready to list.
  void finishGeneration(const Id& id, std::uint32_t result) {
    std::lock_guard lock(mutex_);
    // Dropped whatever the result, so after a failure the number can be given out again.
    std::erase_if(generating_, [&](const Id& g) { return same(g, id); });
    if (result == 1) avatars_.push_back(Traits::make(id, kReadyState, {}));
  }
  std::int32_t moderation() {
    std::lock_guard lock(mutex_);
    return moderation_;
  }

  std::int64_t elementCount(std::int32_t category) {
    std::lock_guard lock(mutex_);
    return category == RealisticAvatarSeed::kGarmentCategory ? static_cast<std::int64_t>(elements_.size()) : 0;
  }
  const Element* elementAt(std::int32_t category, std::int64_t index) {
    std::lock_guard lock(mutex_);
    if (category != RealisticAvatarSeed::kGarmentCategory || index < 0 ||
        index >= static_cast<std::int64_t>(elements_.size()))
      return nullptr;
    return &elements_[static_cast<std::size_t>(index)];
  }
  const Element* elementById(const ElementId& id) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(elements_.begin(), elements_.end(), [&](const Element& e) { return same(e.elementId, id); });
    return it == elements_.end() ? nullptr : &*it;
  }
  // Missing for a garment not listed.
  Download previewState(const ElementId& id) {
    std::lock_guard lock(mutex_);
    auto it = previews_.find(key(id));
    return it == previews_.end() ? Download::Missing : it->second.first;
  }
  // A listed garment's missing preview starts downloading.
  void startPreviewDownload(const ElementId& id) {
    std::lock_guard lock(mutex_);
    auto it = previews_.find(key(id));
    if (it != previews_.end() && it->second.first == Download::Missing) it->second.first = Download::Downloading;
  }
  void finishPreviewDownload(const ElementId& id, std::uint32_t result) {
    std::lock_guard lock(mutex_);
    auto it = previews_.find(key(id));
    // A result other than 1 puts the preview back to missing, from where startPreviewDownload can
    // start it again.
    if (it != previews_.end()) it->second.first = result == 1 ? Download::Downloaded : Download::Missing;
  }
  // Returned by value, so the caller's copy does not change with the store; an unlisted garment
  // gives empty strings.
  PreviewConfig previewConfig(const ElementId& id) {
    std::lock_guard lock(mutex_);
    auto it = previews_.find(key(id));
    return it == previews_.end() ? PreviewConfig{} : it->second.second;
  }
  PreviewConfig defaultPreview() {
    std::lock_guard lock(mutex_);
    return defaultPreview_;
  }

  // With the running generations dropped as well, the next generated index is 1 again.
  void reset() {
    std::lock_guard lock(mutex_);
    avatars_.clear();
    elements_.clear();
    previews_.clear();
    defaultPreview_ = {};
    moderation_ = 0;
    generating_.clear();
  }

 private:
  template <class A, class B>
  static bool same(const A& a, const B& b) {
    return a.type == b.type && a.index == b.index;
  }
  // A pair has the ordering std::map needs, which the id struct lacks.
  static std::pair<std::int32_t, std::int32_t> key(const ElementId& id) { return {id.type, id.index}; }
  // The caller must already hold mutex_; it is not recursive, so find does not lock it itself.
  typename std::vector<Avatar>::iterator find(const Id& id) {
    return std::find_if(avatars_.begin(), avatars_.end(), [&](const Avatar& a) { return same(Traits::id(a), id); });
  }

  std::mutex mutex_;
  std::vector<Avatar> avatars_;
  std::vector<Element> elements_;
  std::map<std::pair<std::int32_t, std::int32_t>, std::pair<Download, PreviewConfig>> previews_;
  PreviewConfig defaultPreview_;
  std::int32_t moderation_ = 0;
  // Ids handed out by startGeneration and not yet finished.
  std::vector<Id> generating_;
};
