#pragma once

#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

// Base of the panels' data models. The module activates a model by calling
// Refresh and, unless the model carries its initialised mark, Initialize and
// then the mark. The simulated models count both calls for tests.
class CSettingDataModelBase {
 public:
  virtual ~CSettingDataModelBase() = default;
  virtual void Refresh();
  virtual void Initialize();
  bool IsInitialized() const;
  void SetInitialized(bool initialized);

  // The model's name, counts and states, for tests and velt-host.
  virtual std::string name() const = 0;
  virtual nlohmann::json describe() const;
  int refreshCountForTesting() const;
  int initializeCountForTesting() const;
  // Back to the first state: no calls counted, no mark.
  virtual void resetForTesting();

 protected:
  mutable std::mutex mutex_;

 private:
  int refreshes_ = 0;
  int initializes_ = 0;
  bool initialized_ = false;
};

// The singleton of a model class, never destroyed: the panels keep using it
// until the process ends.
template <class Model>
Model* CSettingDataModelInstance() {
  static auto* model = new Model();
  return model;
}
