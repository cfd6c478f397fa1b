#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Curlew/CVUISettingDataModel.h"
#include "Curlew/VuiAny.h"
#include "Dunlin/State.h"
#include "Foundation/VLKitShared.h"

namespace vui {
// Numbers, truth values and texts as themselves; records as null.
void to_json(nlohmann::json& json, const any& value);
}  // namespace vui

// The simulated panels' data models: the module activates one with OnActive
// and, unless it carries its mark, InitOnce and the mark; both calls are
// counted for tests. A model declares its vui::States by name, so panels can
// observe them and velt-host can print them.
class CSettingDataModelBase : public CVUISettingDataModel {
 public:
  void OnActive() override;
  void InitOnce() override;

  // The model's name, counts and states, for tests and velt-host.
  virtual std::string name() const = 0;
  virtual nlohmann::json describe() const;
  int refreshCountForTesting() const;
  int initializeCountForTesting() const;

  std::vector<std::string> stateNames() const;
  // The state's value as JSON; null when the model has no such state.
  nlohmann::json stateValue(const std::string& name) const;
  // NO when the model has no such state.
  bool observeState(const std::string& name, vui::IStateObserver* observer) const;
  void unobserveState(const std::string& name, vui::IStateObserver* observer) const;

  // Back to the first state: no calls counted, no mark, every state at its
  // first value with no records.
  virtual void resetForTesting();

 protected:
  // Called from the model's constructor, once per state; the state's value
  // then is its first value.
  template <class T>
  void declareState(std::string name, const vui::State<T>& state) {
    StateEntry entry;
    entry.name = std::move(name);
    vui::State<T> handle = state;  // shares the model's value
    entry.value = [handle] { return nlohmann::json(handle.Get()); };
    entry.observe = [handle](vui::IStateObserver* o) mutable { handle.AddObserver(o); };
    entry.unobserve = [handle](vui::IStateObserver* o) mutable { handle.RemoveObserver(o); };
    entry.reset = [handle, first = state.Get()]() mutable { handle.resetForTesting(first); };
    states_.push_back(std::move(entry));
  }

  mutable std::mutex mutex_;

 private:
  struct StateEntry {
    std::string name;
    std::function<nlohmann::json()> value;
    std::function<void(vui::IStateObserver*)> observe;
    std::function<void(vui::IStateObserver*)> unobserve;
    std::function<void()> reset;
  };
  const StateEntry* entry(const std::string& name) const;

  int refreshes_ = 0;
  int initializes_ = 0;
  std::vector<StateEntry> states_;  // fixed after construction
};

// The singleton of a model class, never destroyed: the panels keep using it
// until the process ends.
template <class Model>
Model* CSettingDataModelInstance() {
  return VLKitShared<Model>().get();
}
