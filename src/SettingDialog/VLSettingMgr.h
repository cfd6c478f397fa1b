#pragma once

#include <memory>
#include <string>
#include <vector>

#include "App/HostEventProtocols.h"
#include "App/IVQMainMenuMgr.h"
#include "Foundation/NSObject.h"
#include "Helper/VLVideoEventProtocol.h"
#include "SettingDialog/IVLSettingMgr.h"
#include "SettingDialog/VLSettingTabID.h"

class VLSettingItemViewController;
struct NSNotification;

// The Settings window controller, a process singleton. It is started by the
// host, owns the side bar's pages while the window is open, and serves the
// host's events, menu items and URL actions.
class VLSettingMgr : public NSObject,
                     public IVLSettingMgr,
                     public VQMainMenuItemDelegate,
                     public VLVappStatusProtocol,
                     public VLPTSinkProtocol,
                     public VLVideoEventProtocol,
                     public VLMeetingProtocol,
                     public VLPTUIEventCenterProtocol,
                     public VLLoginProtocol {
 public:
  static std::shared_ptr<VLSettingMgr> shared();
  // Registers the class as URL-invocation handler.
  static void load();
  // The routerable category: binds IVLSettingMgr to the class.
  static void loadRouterable();

  void startUp();
  double languageExtraWidth() const { return languageExtraWidth_; }

  // Window state.
  bool isWindowLoaded() const { return windowLoaded_; }
  bool isWindowLoadedAndVisible() const { return windowLoaded_ && windowVisible_; }
  const std::vector<std::shared_ptr<VLSettingItemViewController>>& settingItems() const { return settingItems_; }
  std::shared_ptr<VLSettingItemViewController> selectedItem() const;
  std::int64_t selectedRow() const { return selectedRow_; }

  // Side-bar rebuild; answers NO when it did nothing.
  bool reloadTabsWithTabID(VLSettingTabID tabID, const std::string& deeplinkID, bool forced);
  bool reloadTabs() { return reloadTabs(false); }
  bool reloadTabs(bool forced) { return reloadTabsWithTabID(0, {}, forced); }

  void close();
  void setAlertView(std::shared_ptr<NSObject> alertView) { alertView_ = std::move(alertView); }
  std::shared_ptr<NSObject> alertView() const { return alertView_; }

  // VQMainMenuItemDelegate
  bool isValidForMenuItem(unsigned long menuItemID, NSMenuItem* menuItem) override;
  void menuItemClicked(unsigned long menuItemID, NSMenuItem* menuItem) override;

 private:
  void settingexDidInstall(const NSNotification& notification);
  void selectRow(std::int64_t row);

  double languageExtraWidth_ = 0;
  bool windowLoaded_ = false;
  bool windowVisible_ = false;
  std::vector<std::shared_ptr<VLSettingItemViewController>> settingItems_;
  std::int64_t selectedRow_ = -1;
  std::shared_ptr<NSObject> alertView_;
};
