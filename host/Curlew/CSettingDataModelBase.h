#pragma once

#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "Curlew/CVUISettingDataModel.h"

// The simulated panels' data models: the module activates one with OnActive
// and, unless it carries its mark, InitOnce and the mark; both calls are
// counted for tests.
class CSettingDataModelBase : public CVUISettingDataModel {
 public:
  void OnActive() override;
  void InitOnce() override;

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
};

// The singleton of a model class, never destroyed: the panels keep using it
// until the process ends.
template <class Model>
Model* CSettingDataModelInstance() {
  static auto* model = new Model();
  return model;
}
