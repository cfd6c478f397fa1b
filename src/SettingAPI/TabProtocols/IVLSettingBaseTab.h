#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "SettingAPI/VLSettingTabID.h"

class CSettingSearchDataInterface;
class IVLSettingWindow;
class NSImage;
class VLSettingItemViewController;
class VLSettingTabInfo;
struct NSNotification;
struct VUIClientSettingEventParam;

// What the registry and the window ask of every tab.
class IVLSettingBaseTab {
 public:
  virtual ~IVLSettingBaseTab() = default;

  virtual void sync() = 0;
  virtual void cleanUp() = 0;
  virtual void onSettingUIEvent(VUIClientSettingEventParam* eventParam) = 0;
  virtual void setVisible(std::optional<bool> visible, std::function<bool(VLSettingTabID)> isVisibleBlock,
                          bool reload) = 0;
  virtual void setTrail(std::int64_t trail, bool reload) = 0;
  virtual void windowWillActivate() = 0;
  virtual void windowDidBecomeKey() = 0;
  virtual void windowWillAppear() = 0;
  virtual void windowDidAppear() = 0;
  virtual void windowWillClose(const NSNotification& notification) = 0;
  virtual void userWillSearch(CSettingSearchDataInterface* searchInterface) = 0;
  virtual bool registerWithTabID(VLSettingTabID tabID, std::string title, std::int64_t priority,
                                 std::int32_t DunlinTabType, bool searchable, std::int64_t implementedBy,
                                 std::shared_ptr<NSImage> normalIcon, std::shared_ptr<NSImage> selectedIcon) = 0;
  virtual void unregister() = 0;
  virtual std::shared_ptr<VLSettingItemViewController> item() const = 0;
  virtual void setItem(std::shared_ptr<VLSettingItemViewController> item) = 0;
  virtual std::shared_ptr<VLSettingTabInfo> info() const = 0;
  virtual void setInfo(std::shared_ptr<VLSettingTabInfo> info) = 0;
  virtual bool isSelected() = 0;
  virtual bool isShowing() = 0;
  virtual bool isRegistered() = 0;
  // The window the tab and its page ask, handed over by the registry.
  virtual void setSettingWindow(std::weak_ptr<IVLSettingWindow>) {}
  virtual std::shared_ptr<IVLSettingWindow> settingWindow() const { return nullptr; }
};

// Tabs other modules implement and register under their own protocol; the
// window asks them nothing beyond every tab's.
class IVLSettingChatTab : public virtual IVLSettingBaseTab {};   // the chat module's
class IVLSettingPhoneTab : public virtual IVLSettingBaseTab {};  // the phone module's
