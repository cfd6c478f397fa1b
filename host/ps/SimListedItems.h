#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace ps {

// The items a test lists for a simulated service, in order, with the keys
// (paths or ids) of those whose file is present. The service hands out
// pointers into the list, as the real one does; they hold until it changes.
template <class Item>
class SimListedItems {
 public:
  std::uint32_t count() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::uint32_t>(items_.size());
  }
  const Item* at(std::uint32_t index) const {
    std::lock_guard lock(mutex_);
    return index < items_.size() ? &items_[index] : nullptr;
  }
  template <class Match>
  const Item* find(Match match) const {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(items_.begin(), items_.end(), match);
    return it == items_.end() ? nullptr : &*it;
  }
  // False when no item matched.
  template <class Match>
  bool erase(Match match) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(items_.begin(), items_.end(), match);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }
  // Changes every item in place.
  template <class Change>
  void update(Change change) {
    std::lock_guard lock(mutex_);
    for (auto& item : items_) change(item);
  }
  const Item* add(Item item, const std::string& readyKey) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
    ready_.insert(readyKey);
    return &items_.back();
  }
  bool isReady(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return ready_.count(key) != 0;
  }
  void markReady(const std::string& key) {
    std::lock_guard lock(mutex_);
    ready_.insert(key);
  }
  void set(std::vector<Item> items, std::set<std::string> readyKeys) {
    std::lock_guard lock(mutex_);
    items_ = std::move(items);
    ready_ = std::move(readyKeys);
  }
  void clear() { set({}, {}); }

 private:
  mutable std::mutex mutex_;
  std::vector<Item> items_;
  std::set<std::string> ready_;
};

}  // namespace ps
