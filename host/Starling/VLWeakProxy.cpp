/*
 * Files delayed calls on the main run loop under the proxy's own address, which is also what
 * cancelling passes.
 */
#include "Starling/VLWeakProxy.h"

#include "Foundation/NSRunLoop.h"

VLWeakProxy::~VLWeakProxy() { NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this); }

void VLWeakProxy::performAfterDelay(const std::string& selector, NSTimeInterval delay, std::function<void()> call) {
  // The block holds this weak copy, so its own reference neither needs the proxy nor keeps the
  // target alive.
  std::weak_ptr<NSObject> target = target_;
  NSRunLoop::mainRunLoop().performAfterDelay(this, selector, delay, [target, call = std::move(call)] {
    if (target.lock() && call) call();
  });
}

void VLWeakProxy::cancelPreviousPerformRequests(const std::string& selector) {
  NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this, selector);
}
