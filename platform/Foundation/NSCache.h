/*
 * Keeps values in a map and their keys in a list ordered by use, least recent at the front. Each
 * map entry holds the iterator of its key's list node, so a hit moves that node to the back
 * without a search. One mutex guards both containers, which must hold the same keys.
 */
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

// A thread-safe cache of at most countLimit objects; beyond it the least
// recently used one goes (0: no limit).
template <class Key, class Value>
class NSCache {
 public:
  explicit NSCache(std::size_t countLimit = 0) : countLimit_(countLimit) {}
  std::optional<Value> objectForKey(const Key& key) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    // Splicing leaves the stored iterator valid. With a limit of 2, storing a and b, reading a,
    // then storing c drops b.
    order_.splice(order_.end(), order_, it->second.second);
    return it->second.first;
  }
  void setObject(Value value, const Key& key) {
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(key); it != entries_.end()) {
      it->second.first = std::move(value);
      order_.splice(order_.end(), order_, it->second.second);
      return;
    }
    order_.push_back(key);
    entries_.emplace(key, std::make_pair(std::move(value), std::prev(order_.end())));
    while (countLimit_ && entries_.size() > countLimit_) {
      // The map entry goes first, since its key is read from the node that pop_front destroys.
      entries_.erase(order_.front());
      order_.pop_front();
    }
  }
  void removeAllObjects() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    order_.clear();
  }
  std::size_t count() {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }

 private:
  std::size_t countLimit_;
  std::mutex mutex_;
  std::list<Key> order_;
  std::map<Key, std::pair<Value, typename std::list<Key>::iterator>> entries_;
};
