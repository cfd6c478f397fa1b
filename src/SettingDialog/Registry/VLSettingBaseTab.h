#pragma once

#include <memory>

#include "Foundation/NSObject.h"
#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"

class VLSettingItemController;

// Base of every tab: holds the record and, while the tab shows in an open
// window, its page.
class VLSettingBaseTab : public NSObject, public virtual IVLSettingBaseTab {
 public:
  ~VLSettingBaseTab() override;

  std::shared_ptr<VLSettingItemController> itemSettingController();

  void cleanUp() override;
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam) override;
  void sync() override;
  virtual void createItem() {}
  virtual void releaseItem() {}
  bool isSelected() override;
  bool isShowing() override;
  std::shared_ptr<VLSettingTabInfo> info() const override { return info_; }
  void setInfo(std::shared_ptr<VLSettingTabInfo> info) override { info_ = std::move(info); }
  void setVisible(std::optional<bool> visible, std::function<bool(VLSettingTabID)> isVisibleBlock,
                  bool reload) override;
  void setTrail(std::int64_t trail, bool reload) override;
  // Activates the panel data model of the tab's page, if its page-table row names one.
  void windowWillActivate() override;
  void windowDidBecomeKey() override {}
  void windowWillAppear() override {}
  void windowDidAppear() override {}
  void windowWillClose(const NSNotification& notification) override;
  void userWillSearch(CSettingSearchDataInterface* searchInterface) override;
  bool registerWithTabID(VLSettingTabID tabID, std::string title, std::int64_t priority, std::int32_t DunlinTabType,
                         bool searchable, std::int64_t implementedBy, std::shared_ptr<NSImage> normalIcon,
                         std::shared_ptr<NSImage> selectedIcon) override;
  bool isRegistered() override;
  void unregister() override;
  std::shared_ptr<VLSettingItemViewController> item() const override { return item_; }
  void setItem(std::shared_ptr<VLSettingItemViewController> item) override { item_ = std::move(item); }
  void setSettingWindow(std::weak_ptr<IVLSettingWindow> window) override { window_ = std::move(window); }
  // The window handed over; a tab not registered yet asks the registry's.
  std::shared_ptr<IVLSettingWindow> settingWindow() const override;

 private:
  std::shared_ptr<VLSettingTabInfo> info_;
  std::shared_ptr<VLSettingItemViewController> item_;
  std::weak_ptr<IVLSettingWindow> window_;
};

// The usual tab: creates a page of class Page and releases it with cleanUp.
template <class Page>
class VLSettingPageTab : public VLSettingBaseTab {
 public:
  std::shared_ptr<Page> settingItem() const { return std::dynamic_pointer_cast<Page>(item()); }

  void createItem() override {
    if (item()) return;
    auto page = std::make_shared<Page>();
    setItem(page);
    page->setTab(std::dynamic_pointer_cast<IVLSettingBaseTab>(shared_from_this()));
  }
  void releaseItem() override {
    auto page = item();
    if (!page) return;
    page->cleanUp();
    setItem(nullptr);
  }
};
