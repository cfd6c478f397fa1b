#pragma once

#include <memory>
#include <vector>

class VLHMenuItem;

// Told when the shared-calls item's sub-items were rebuilt.
class VLReceiveCallSettingResult {
 public:
  virtual ~VLReceiveCallSettingResult() = default;
  virtual void reloadConfigList(const std::vector<std::shared_ptr<VLHMenuItem>>& items) = 0;
};

// Router singleton of the host's calling module: its shared-calls settings.
// The result target is held weakly.
class VLReceiveCallSettingAPI {
 public:
  virtual ~VLReceiveCallSettingAPI() = default;
  std::shared_ptr<VLReceiveCallSettingResult> settingResult() const { return settingResult_.lock(); }
  void setSettingResult(std::weak_ptr<VLReceiveCallSettingResult> result) { settingResult_ = std::move(result); }
  // Whether the target is the object given, even while that object goes.
  bool isSettingResult(const std::weak_ptr<VLReceiveCallSettingResult>& result) const {
    return !settingResult_.owner_before(result) && !result.owner_before(settingResult_);
  }

 private:
  std::weak_ptr<VLReceiveCallSettingResult> settingResult_;
};
