#pragma once

#include <memory>

#include "AppKit/NSWindow.h"
#include "Foundation/NSObject.h"

// Lays out the toasts shown on one window.
class PVLToastCoordinator : public NSObject {
 public:
  explicit PVLToastCoordinator(std::weak_ptr<NSWindow> window) : window_(std::move(window)) {}
  std::shared_ptr<NSWindow> window() const { return window_.lock(); }
  void relayoutIfNeededWhenWindowBecomeShowing() { ++relayouts_; }
  int relayoutCount() const { return relayouts_; }

 private:
  std::weak_ptr<NSWindow> window_;
  int relayouts_ = 0;
};
