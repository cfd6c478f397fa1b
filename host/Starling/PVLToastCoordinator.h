#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Foundation/NSObject.h"
#include "Starling/VLToast.h"

// Lays out the toasts shown on one window. A toast that disappears by itself
// goes after its remain duration on the main loop's clock.
class PVLToastCoordinator : public NSObject {
 public:
  explicit PVLToastCoordinator(std::weak_ptr<NSWindow> window);
  std::shared_ptr<NSWindow> window() const { return window_.lock(); }
  void relayoutIfNeededWhenWindowBecomeShowing() { ++relayouts_; }
  int relayoutCount() const { return relayouts_; }

  void addToast(const std::shared_ptr<VLToast>& toast);
  void removeToast(const std::shared_ptr<VLToast>& toast);
  void removeAllToasts();
  std::shared_ptr<VLToast> fetchToastWithIdentifier(const std::string& identifier) const;
  const std::vector<std::shared_ptr<VLToast>>& toasts() const { return toasts_; }
  // The user presses a shown toast's close button.
  void closeToastForTesting(const std::shared_ptr<VLToast>& toast) { removeToast(toast); }
  // Every coordinator alive, oldest first (tests and the simulated host).
  static std::vector<std::shared_ptr<PVLToastCoordinator>> liveCoordinatorsForTesting();

 private:
  std::weak_ptr<NSWindow> window_;
  int relayouts_ = 0;
  std::vector<std::shared_ptr<VLToast>> toasts_;
  bool listed_ = false;
};
