#pragma once

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ps/SimState.h"

namespace ps {

// The sinks added to one simulated interface, in the order they were added.
// Removal waits for a callback in flight, so a sink the module deletes right
// after removing it is never called again.
template <class Sink>
class SimSinkSet {
 public:
  SimSinkSet(std::string interfaceName, SimState& state) : name_(std::move(interfaceName)), state_(state) {}

  void add(Sink* sink) {
    std::lock_guard lock(mutex_);
    sinks_.push_back(sink);
    state_.record("AddSink " + name_);
  }
  void remove(Sink* sink) {
    std::lock_guard lock(mutex_);
    auto it = std::find(sinks_.begin(), sinks_.end(), sink);
    if (it != sinks_.end()) sinks_.erase(it);
    state_.record("RemoveSink " + name_);
  }
  // Calls every sink later, on the service thread.
  void fireLater(std::function<void(Sink*)> callback) {
    state_.postToService([this, callback = std::move(callback)] { forEach(callback); });
  }
  // Forgets every sink without calling any (tests put the service back).
  void clear() {
    std::lock_guard lock(mutex_);
    sinks_.clear();
  }
  std::vector<Sink*> sinks() const {
    std::lock_guard lock(mutex_);
    return sinks_;
  }
  // Calls every sink still added at its turn (a callback may remove sinks).
  void forEach(const std::function<void(Sink*)>& callback) {
    std::lock_guard lock(mutex_);
    auto snapshot = sinks_;
    for (Sink* sink : snapshot)
      if (std::find(sinks_.begin(), sinks_.end(), sink) != sinks_.end()) callback(sink);
  }

 private:
  std::string name_;
  SimState& state_;
  mutable std::recursive_mutex mutex_;
  std::vector<Sink*> sinks_;
};

}  // namespace ps
