#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "Dunlin/IStateObserver.h"
#include "Dunlin/StateWrites.h"
#include "Foundation/RecordLimit.h"

namespace vui {

// One write that changed a state: the value, the update flag, and whether it
// ran on the main thread.
template <class T>
struct StateUpdate {
  T value;
  bool flag = false;
  bool onMainThread = true;
  bool operator==(const StateUpdate&) const = default;
};

// A value of a panel's data model. It is a handle: copies share one value.
// Set stores the value and tells the observers only when it differs from the
// held one (lists compare element by element). Data models belong to the main
// thread; a write from elsewhere is counted for the test fixture to fail.
template <class T>
class State {
 public:
  State() : inner_(std::make_shared<Inner>()) {}
  explicit State(T initial) : inner_(std::make_shared<Inner>()) { inner_->value = std::move(initial); }

  T Get() const {
    std::lock_guard lock(inner_->mutex);
    return inner_->value;
  }

  void Set(T value, bool updateFlag) {
    const bool onMain = state_writes::noteWrite();
    std::vector<IStateObserver*> observers;
    {
      std::lock_guard lock(inner_->mutex);
      if (inner_->value == value) return;
      inner_->value = value;
      vl_recordBounded(inner_->updates, StateUpdate<T>{std::move(value), updateFlag, onMain});
      observers = inner_->observers;
    }
    for (auto* observer : observers) observer->Update(updateFlag);
  }

  void AddObserver(IStateObserver* observer) {
    std::lock_guard lock(inner_->mutex);
    if (std::find(inner_->observers.begin(), inner_->observers.end(), observer) == inner_->observers.end())
      inner_->observers.push_back(observer);
  }
  void RemoveObserver(IStateObserver* observer) {
    std::lock_guard lock(inner_->mutex);
    std::erase(inner_->observers, observer);
  }

  // Test control: the writes that changed the value, oldest first.
  std::vector<StateUpdate<T>> updatesForTesting() const {
    std::lock_guard lock(inner_->mutex);
    return inner_->updates;
  }
  // Back to the value given, with no records; observers stay.
  void resetForTesting(T value) {
    std::lock_guard lock(inner_->mutex);
    inner_->value = std::move(value);
    inner_->updates.clear();
  }

 private:
  struct Inner {
    std::mutex mutex;
    T value{};
    VLRecord<StateUpdate<T>> updates;
    std::vector<IStateObserver*> observers;
  };
  std::shared_ptr<Inner> inner_;
};

}  // namespace vui
