#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "Foundation/NSObject.h"

// The kit's proxy of an object (its selfProxy): delayed performs addressed
// to it, so a cancellation reaches the earlier request as long as the owner
// keeps its one proxy, and a perform due after the owner is gone does
// nothing. Going away, it cancels what it still has pending.
class VLWeakProxy : public NSObject {
 public:
  explicit VLWeakProxy(std::weak_ptr<NSObject> target) : target_(std::move(target)) {}
  ~VLWeakProxy() override;
  std::shared_ptr<NSObject> target() const { return target_.lock(); }
  // performSelector:withObject:afterDelay: on the main run loop; the call
  // runs only while the target lives.
  void performAfterDelay(const std::string& selector, NSTimeInterval delay, std::function<void()> call);
  // cancelPreviousPerformRequestsWithTarget:selector:object: (empty: every selector).
  void cancelPreviousPerformRequests(const std::string& selector = {});

 private:
  std::weak_ptr<NSObject> target_;
};
