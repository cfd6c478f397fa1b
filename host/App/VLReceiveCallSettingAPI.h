#pragma once

#include <functional>
#include <memory>
#include <string>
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

  // Before a sign-out: YES when the host put up its prompt about leaving the
  // call queues; it runs the completion once the sign-out may go on. The
  // stand-in prompts once while it is told to, keeping the completion, and
  // answers NO once that prompt was answered.
  virtual bool checkPromptBeforeOptOutCallQueueWhenLogout(std::function<void()> completion) {
    if (!promptsBeforeOptOut_ || prompted_) return false;
    prompted_ = true;
    pendingCompletion_ = std::move(completion);
    return true;
  }
  void setPromptsBeforeOptOutForTesting(bool on) {
    promptsBeforeOptOut_ = on;
    prompted_ = false;
  }
  bool hasPendingCompletionForTesting() const { return static_cast<bool>(pendingCompletion_); }

  // The shared-calls row: whether it is offered, its status text and its
  // sub-items, as the stand-in is told.
  virtual bool enableSettingReceiveCall() { return enabled_; }
  virtual std::string getReceiveCallStatus() { return status_; }
  virtual std::vector<std::shared_ptr<VLHMenuItem>> getSubitems() { return subitems_; }
  void setReceiveCallFactsForTesting(bool enabled, std::string status,
                                     std::vector<std::shared_ptr<VLHMenuItem>> items) {
    enabled_ = enabled;
    status_ = std::move(status);
    subitems_ = std::move(items);
  }
  // The user answered the prompt: the kept completion runs.
  void continueAfterPromptForTesting() {
    auto completion = std::move(pendingCompletion_);
    pendingCompletion_ = nullptr;
    if (completion) completion();
  }

 private:
  std::weak_ptr<VLReceiveCallSettingResult> settingResult_;
  bool promptsBeforeOptOut_ = false;
  bool prompted_ = false;
  std::function<void()> pendingCompletion_;
  bool enabled_ = false;
  std::string status_;
  std::vector<std::shared_ptr<VLHMenuItem>> subitems_;
};
