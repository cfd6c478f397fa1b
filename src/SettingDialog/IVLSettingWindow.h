#pragma once

#include <memory>

class PVLToastCoordinator;
class VLSettingItemViewController;

// What tabs and pages ask of the Settings window. The registry hands it to
// each tab when the tab registers; tabs and pages hold it weakly.
class IVLSettingWindow {
 public:
  virtual ~IVLSettingWindow() = default;

  virtual std::shared_ptr<VLSettingItemViewController> selectedItem() const = 0;
  virtual bool isWindowLoadedAndVisible() const = 0;
  // Rebuilds the side bar; answers NO when it did nothing.
  virtual bool reloadTabs(bool forced) = 0;
  // The window's toasts; nil before it has one.
  virtual std::shared_ptr<PVLToastCoordinator> toastCoordinator() { return nullptr; }
};
