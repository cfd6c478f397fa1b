#pragma once

#include <functional>
#include <map>
#include <memory>

#include "Foundation/NSObject.h"
#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingWindow;
struct NSNotification;

// Maps tab ids to tabs, orders them for the side bar and fans the window's
// events out to them. Main thread only.
class VLSettingTabRegisterCenter : public NSObject {
 public:
  static std::shared_ptr<VLSettingTabRegisterCenter> shared();

  // Asks each built-in tab to register itself.
  void startUp();

  // The window the tabs ask; handed to every tab, now and as each registers.
  void setSettingWindow(std::weak_ptr<IVLSettingWindow> window);
  std::shared_ptr<IVLSettingWindow> settingWindow() const { return window_.lock(); }

  void registerTab(std::shared_ptr<IVLSettingBaseTab> tab);
  // Removes whatever is stored under the tab's id.
  void unregisterTab(IVLSettingBaseTab* tab);
  bool isRegistered(const IVLSettingBaseTab* tab) const;
  std::shared_ptr<IVLSettingBaseTab> tabWithTabID(VLSettingTabID tabID) const;
  // Ascending priority; ties in no defined order.
  void enumerateOrderedTabs(const std::function<void(const std::shared_ptr<IVLSettingBaseTab>&)>& block) const;

  void syncTabs();
  void windowWillActivate();
  void windowDidBecomeKey();
  void windowWillAppear();
  void windowDidAppear();
  void windowWillClose(const NSNotification& notification);
  void userWillSearch();
  void userStopSearch();

 private:
  // A copy, so a tab may register or unregister while the registry fans out.
  std::vector<std::shared_ptr<IVLSettingBaseTab>> allTabs() const;

  std::map<VLSettingTabID, std::shared_ptr<IVLSettingBaseTab>> tabMap_;
  std::weak_ptr<IVLSettingWindow> window_;
};
