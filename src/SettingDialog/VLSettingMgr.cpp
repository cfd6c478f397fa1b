/*
 * Wires the settings manager to the host at start-up and rebuilds the side bar's list of pages.
 * startUp() registers the tabs first, then hooks the singleton to a notification, the main menu
 * and the host's event protocols. A rebuild syncs the registry, collects the pages in priority
 * order and selects one by position, so selectedRow_ has a meaning only together with the
 * settingItems_ it was computed for.
 */
#include "SettingDialog/VLSettingMgr.h"

#include "App/HostNotifications.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSString.h"
#include "Helper/VLSettingLog.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "Setting/Audio/VLDeviceStatusHelper.h"
#include "SettingDialog/VLSettingItemViewController.h"
#include "SettingDialog/VLSettingTabInfo.h"
#include "SettingDialog/VLSettingTabRegisterCenter.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

std::shared_ptr<VLSettingMgr> VLSettingMgr::shared() {
  static auto instance = std::make_shared<VLSettingMgr>();
  return instance;
}

void VLSettingMgr::load() {
  VLURLInvocationCenter::shared().registerHandlerClass(
      {"VLSettingMgr", {{"moduleName", VLURLInvocationModuleNamePT}, {"featurePath", "setting"}}, {}});
}

void VLSettingMgr::loadRouterable() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingMgr>(VLClass<VLSettingMgr>{});
}

namespace {
double extraWidthForLanguage(int identifier) {
  switch (identifier) {
    case 6:
      return 34;
    case 7:
      return 48;
    case 10:
    case 16:
      return 24;
    default:
      return 0;
  }
}
}  // namespace

void VLSettingMgr::startUp() {
  VLSettingTabRegisterCenter::shared()->startUp();
  languageExtraWidth_ = extraWidthForLanguage(VLUtil::getCurrentLaguageIdentifer());
  VLNetworkDiagnosticManager::sharedInstance()->setUp();

  // The block holds the manager weakly, so the observer does not keep it alive.
  std::weak_ptr<VLSettingMgr> weak = strongSelf(this);
  NSNotificationCenter::defaultCenter().addObserver(this, kNoti_ChatUIEx_Installed, nullptr,
                                                    [weak](const NSNotification& note) {
                                                      if (auto self = weak.lock()) self->settingexDidInstall(note);
                                                    });

  auto& router = VLRouterCenter::shared();
  if (auto menu = router.singletonForProtocol<IVQMainMenuMgr>()) {
    std::weak_ptr<VQMainMenuItemDelegate> delegate = strongSelf(this);
    menu->registerDelegate(delegate, 1);
    menu->registerDelegate(delegate, 29);
  } else {
    VLSettingLog("[VLSettingMgr] IVQMainMenuMgr not available");
  }

  auto self = strongSelf(this);
  router.registerTartget<VLVappStatusProtocol>(self);
  router.registerTartget<VLPTSinkProtocol>(self);
  router.registerTartget<VLVideoEventProtocol>(self);
  router.registerTartget<VLMeetingProtocol>(self);
  router.registerTartget<VLPTUIEventCenterProtocol>(self);
  router.registerTartget<VLLoginProtocol>(self);

  VLDeviceStatusHelper::shared()->startup();
}

// Works once: the first notification removes the observer.
void VLSettingMgr::settingexDidInstall(const NSNotification&) {
  NSNotificationCenter::defaultCenter().removeObserver(this, kNoti_ChatUIEx_Installed);
}

std::shared_ptr<VLSettingItemViewController> VLSettingMgr::selectedItem() const {
  if (selectedRow_ < 0 || selectedRow_ >= static_cast<std::int64_t>(settingItems_.size())) return nullptr;
  return settingItems_[static_cast<std::size_t>(selectedRow_)];
}

bool VLSettingMgr::reloadTabsWithTabID(VLSettingTabID tabID, const std::string& deeplinkID, bool forced) {
  auto previous = selectedItem();
  // Stays 0 when no page is selected, the page's tab is gone or the tab has no info.
  VLSettingTabID selectedTabID = 0;
  if (previous)
    if (auto tab = previous->tab(); tab && tab->info()) selectedTabID = tab->info()->tabID();
  // While the window is not showing, an unforced call does nothing if it asks for the current
  // selection (0) or for the tab already selected. Asking for tab 5 while tab 3 is selected
  // rebuilds even then.
  if ((tabID == selectedTabID || tabID == 0) && !forced && !isWindowLoadedAndVisible()) return false;

  auto registry = VLSettingTabRegisterCenter::shared();
  // The tabs sync before they are asked for their pages, so the list is built from their state
  // after it.
  registry->syncTabs();

  std::vector<std::shared_ptr<VLSettingItemViewController>> pages;
  std::int64_t row = -1;
  registry->enumerateOrderedTabs([&](const std::shared_ptr<IVLSettingBaseTab>& tab) {
    auto page = tab->item();
    if (!page) return;
    if (tabID != 0 && tab->info() && tab->info()->tabID() == tabID) {
      // The size before the push is the index this page is about to get. Tabs without a page do
      // not count: if the second of four has none, the third gets row 1.
      row = static_cast<std::int64_t>(pages.size());
      // Only the requested tab's page receives the deep link; with tabID 0 it is not used.
      page->setDeeplinkID(deeplinkID);
    } else if (tabID == 0 && page == previous) {
      row = static_cast<std::int64_t>(pages.size());
    }
    pages.push_back(page);
  });
  settingItems_ = pages;
  // Falls back to the first page when the requested tab has no page or the previous page is no
  // longer listed.
  selectRow(row < 0 ? 0 : row);
  return true;
}

void VLSettingMgr::selectRow(std::int64_t row) {
  // Row 0 of an empty list becomes -1, for which selectedItem() answers null.
  selectedRow_ = row < static_cast<std::int64_t>(settingItems_.size()) ? row : -1;
}

void VLSettingMgr::close() {
  if (!isWindowLoadedAndVisible()) return;
  windowVisible_ = false;
}

bool VLSettingMgr::isValidForMenuItem(unsigned long menuItemID, NSMenuItem*) { return menuItemID == 1; }

void VLSettingMgr::menuItemClicked(unsigned long menuItemID, NSMenuItem*) {
  VLSettingLog("menuType = %lu", menuItemID);
}
