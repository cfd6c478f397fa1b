/*
 * Keeps a tab's record, page and registration in step. Registering makes the record and hands the
 * tab to the registry; sync then creates or releases the page by the record's visibility. Closing
 * the window releases the page but keeps the record, while unregistering drops both. Making and
 * releasing the page is left to createItem and releaseItem, which do nothing in this class.
 */
#include "SettingDialog/Registry/VLSettingBaseTab.h"

#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLThreadCheck.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingAPI/IVLVUISettingMgr.h"
#include "SettingDialog/Page/VLSettingDataModelActivation.h"
#include "SettingDialog/Page/VLSettingItemController.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "Starling/VLRouterCenter.h"

VLSettingBaseTab::~VLSettingBaseTab() {
  // The subclass is gone by now, so only the record's search flag is undone
  // here; the page goes with item_.
  if (item_) item_->cleanUp();
  if (info_) info_->toggleVUITabSearchable(false);
}

std::shared_ptr<VLSettingItemController> VLSettingBaseTab::itemSettingController() {
  auto mgr = VLRouterCenter::shared().singletonForProtocol<IVLVUISettingMgr>();
  if (!mgr || !info_) return nullptr;
  return mgr->itemSettingControllerFromTabID(info_->tabID());
}

void VLSettingBaseTab::cleanUp() {
  VL_CHECK_MAIN_THREAD();
  // The page goes before the record, since it reads its id, panel type and title through that
  // record.
  releaseItem();
  if (info_) info_->toggleVUITabSearchable(false);
  info_ = nullptr;
}

void VLSettingBaseTab::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  if (auto controller = itemSettingController()) controller->onSettingUIEvent(eventParam);
}

void VLSettingBaseTab::windowWillActivate() {
  VL_CHECK_MAIN_THREAD();
  auto* page = info_ ? VLSettingPageWithTabID(info_->tabID()) : nullptr;
  if (page && page->dataModel) VLSettingActivateDataModel(page->dataModel());
}

void VLSettingBaseTab::sync() {
  VL_CHECK_MAIN_THREAD();
  // A visibility without an answer counts as hidden, so the page is released.
  if (info_ && info_->visible().value_or(false))
    createItem();
  else
    releaseItem();
}

std::shared_ptr<IVLSettingWindow> VLSettingBaseTab::settingWindow() const {
  if (auto window = window_.lock()) return window;
  return VLSettingTabRegisterCenter::shared()->settingWindow();
}

bool VLSettingBaseTab::isSelected() {
  VL_CHECK_MAIN_THREAD();
  auto window = settingWindow();
  // item_ is tested by itself because a tab without a page would otherwise equal a window with
  // nothing selected, nil against nil.
  return item_ && window && item_ == window->selectedItem();
}

bool VLSettingBaseTab::isShowing() {
  VL_CHECK_MAIN_THREAD();
  auto window = settingWindow();
  return window && window->isWindowLoadedAndVisible() && isSelected();
}

void VLSettingBaseTab::setVisible(std::optional<bool> visible, std::function<bool(VLSettingTabID)> isVisibleBlock,
                                  bool reload) {
  VL_CHECK_MAIN_THREAD();
  if (info_) info_->setVisible(visible, std::move(isVisibleBlock));
  // Reloading follows the change so that the window reads the new visibility; callers that pass
  // false leave the window as it is.
  if (auto window = settingWindow(); reload && window) window->reloadTabs(true);
}

void VLSettingBaseTab::setTrail(std::int64_t trail, bool reload) {
  VL_CHECK_MAIN_THREAD();
  // An unchanged trail returns here and so skips the reload too, even when one was asked for.
  if (!info_ || info_->trail() == trail) return;
  info_->setTrail(trail);
  if (auto window = settingWindow(); reload && window) window->reloadTabs(false);
}

void VLSettingBaseTab::windowWillClose(const NSNotification&) {
  VL_CHECK_MAIN_THREAD();
  releaseItem();
  if (info_) info_->toggleVUITabSearchable(false);
}

// Searchability follows the page: a tab with one is switched on and its page told to get ready,
// which makes a declarative page load its panel. A tab without one is switched off for this
// search.
void VLSettingBaseTab::userWillSearch(CSettingSearchDataInterface* searchInterface) {
  VL_CHECK_MAIN_THREAD();
  if (item_) {
    if (info_) info_->toggleVUITabSearchable(true, searchInterface);
    item_->userWillSearch();
  } else if (info_) {
    info_->toggleVUITabSearchable(false, searchInterface);
  }
}

bool VLSettingBaseTab::registerWithTabID(VLSettingTabID tabID, std::string title, std::int64_t priority,
                                         std::int32_t DunlinTabType, bool searchable, std::int64_t implementedBy,
                                         std::shared_ptr<NSImage> normalIcon, std::shared_ptr<NSImage> selectedIcon) {
  VL_CHECK_MAIN_THREAD();
  // Checked before info_ is replaced, so a refused call leaves an earlier record untouched.
  if (!normalIcon || !selectedIcon) return false;
  info_ = VLSettingTabInfo::tabInfoWithTabID(tabID, std::move(title), priority, DunlinTabType, searchable,
                                             implementedBy, std::move(normalIcon), std::move(selectedIcon));
  // The record is in place by now, so info() answers as soon as the registry receives the tab. The
  // tab must already be owned by a shared_ptr, or shared_from_this throws.
  VLSettingTabRegisterCenter::shared()->registerTab(std::dynamic_pointer_cast<IVLSettingBaseTab>(shared_from_this()));
  return true;
}

bool VLSettingBaseTab::isRegistered() { return VLSettingTabRegisterCenter::shared()->isRegistered(this); }

void VLSettingBaseTab::unregister() {
  VL_CHECK_MAIN_THREAD();
  // Leaves the registry before cleanUp, so info() still answers while the tab is being removed.
  VLSettingTabRegisterCenter::shared()->unregisterTab(this);
  cleanUp();
}
