#pragma once

#include <memory>
#include <mutex>
#include <vector>

class NSWindow;

// Router protocol of the profile-card module, as far as the settings use it.
class VLBuddyProfileCardProtocol {
 public:
  virtual ~VLBuddyProfileCardProtocol() = default;
  // Shows the blocked-users panel over the window (nil: free-standing).
  virtual void showUnBlockUserPannel(std::shared_ptr<NSWindow> window) = 0;
};

// Records the windows the panel was shown over.
class SimulatedBuddyProfileCard : public VLBuddyProfileCardProtocol {
 public:
  void showUnBlockUserPannel(std::shared_ptr<NSWindow> window) override {
    std::lock_guard lock(mutex_);
    shownOver_.push_back(std::move(window));
  }
  std::vector<std::shared_ptr<NSWindow>> shownOver() const {
    std::lock_guard lock(mutex_);
    return shownOver_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<NSWindow>> shownOver_;
};
