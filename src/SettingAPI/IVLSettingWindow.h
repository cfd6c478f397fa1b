#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "SettingAPI/VLSettingTabID.h"

class NSView;
class NSWindow;
class PVLToastCoordinator;
class VLSettingItemViewController;
class VLSettingSearchViewController;
class VLUnsharablePanel;

// What tabs, pages, item controllers and the managers that open or toast on
// the Settings window ask of it. The registry hands it to each tab when the
// tab registers; tabs and pages hold it weakly. Item controllers and
// managers, which live for the process, take it from the router.
class IVLSettingWindow {
 public:
  virtual ~IVLSettingWindow() = default;

  virtual std::shared_ptr<VLSettingItemViewController> selectedItem() const = 0;
  virtual bool isWindowLoadedAndVisible() const = 0;
  // Rebuilds the side bar; answers NO when it did nothing.
  virtual bool reloadTabs(bool forced) = 0;

  // The window's toasts; nil before it has one.
  virtual std::shared_ptr<PVLToastCoordinator> toastCoordinator() { return nullptr; }
  // The window, built on first use.
  virtual std::shared_ptr<NSWindow> window() { return nullptr; }
  virtual bool isWindowLoaded() const { return false; }
  // The window as the panel that holds alert views and alert windows; nil
  // before it is built.
  virtual std::shared_ptr<VLUnsharablePanel> panel() { return nullptr; }
  virtual std::shared_ptr<NSView> alertView() const { return nullptr; }
  virtual void setAlertView(std::shared_ptr<NSView> alertView) { (void)alertView; }

  void showWithTabID(VLSettingTabID tabID) { showWithTabID(tabID, {}); }
  virtual void showWithTabID(VLSettingTabID tabID, const std::string& deeplinkID) {
    (void)tabID;
    (void)deeplinkID;
  }
  virtual void showSettingWithType(VLSettingPageType type, const nlohmann::json& context) {
    (void)type;
    (void)context;
  }
  // Opens on the tab that matches the main window's current tab.
  virtual void showAccordingToMainTabs() {}
  virtual void close() {}
  // The search page while the user searches; else nil.
  virtual std::shared_ptr<VLSettingSearchViewController> searchViewController() const { return nullptr; }
};
