#pragma once

#include <mutex>

// Base of the panels' data models: an activation on every call and a
// one-time set-up guarded by the model's own mark.
class CVUISettingDataModel {
 public:
  virtual ~CVUISettingDataModel() = default;
  virtual void OnActive() = 0;
  virtual void InitOnce() = 0;
  bool IsInited() {
    std::lock_guard lock(markMutex_);
    return inited_;
  }
  void SetInited(bool inited) {
    std::lock_guard lock(markMutex_);
    inited_ = inited;
  }

 private:
  std::mutex markMutex_;
  bool inited_ = false;
};
