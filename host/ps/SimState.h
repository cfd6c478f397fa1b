#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace ps {

// What the simulated interfaces share: which interfaces the service hands out
// (by class name, "IPSVideoConfig"), the log of calls the module made on the
// service, and the seeded answers. Reached from the module's threads and the
// service thread alike.
class SimState {
 public:
  template <class I>
  void put(const std::string& name, I* interface) {
    std::lock_guard lock(mutex_);
    interfaces_[name] = static_cast<void*>(interface);
  }
  // Null while the named interface is made unavailable.
  template <class I>
  I* get(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (unavailable_.count(name)) return nullptr;
    auto it = interfaces_.find(name);
    return it == interfaces_.end() ? nullptr : static_cast<I*>(it->second);
  }
  bool knows(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return interfaces_.count(name) != 0;
  }
  void setAvailable(const std::string& name, bool available) {
    std::lock_guard lock(mutex_);
    if (available)
      unavailable_.erase(name);
    else
      unavailable_.insert(name);
  }

  void record(std::string event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }
  std::vector<std::string> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  void clearEvents() {
    std::lock_guard lock(mutex_);
    events_.clear();
  }

  std::int32_t reuseSntImageAnswer() const {
    std::lock_guard lock(mutex_);
    return reuseSntImageAnswer_;
  }
  void setReuseSntImageAnswer(std::int32_t answer) {
    std::lock_guard lock(mutex_);
    reuseSntImageAnswer_ = answer;
  }
  // Every interface available, no calls recorded, the first answers.
  void resetForTesting() {
    std::lock_guard lock(mutex_);
    unavailable_.clear();
    events_.clear();
    reuseSntImageAnswer_ = 1;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, void*> interfaces_;
  std::set<std::string> unavailable_;
  std::vector<std::string> events_;
  std::int32_t reuseSntImageAnswer_ = 1;
};

}  // namespace ps
