/*
 * Connects a tab's page to the tab's record and to the settings manager. Id, title and window are
 * read through the weak tab link at each call, so they fall back to defaults once the tab is gone.
 * Appearing and disappearing go to the base class first and then, by panel type, to the manager.
 */
#include "SettingDialog/Page/VLSettingItemViewController.h"

#include "SettingAPI/IVLVUISettingMgr.h"
#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Page/VLSettingItemController.h"
#include "SettingDialog/Page/VLSettingItemMainView.h"
#include "SettingDialog/Page/VLSettingRightScrollView.h"
#include "Starling/VLRouterCenter.h"

namespace {
std::shared_ptr<IVLVUISettingMgr> vuiSettingMgr() {
  return VLRouterCenter::shared().singletonForProtocol<IVLVUISettingMgr>();
}
}  // namespace

// Gives 0 when the tab is gone or holds no record, as after the tab's cleanUp.
VLSettingTabID VLSettingItemViewController::tabID() const {
  auto owner = tab();
  return owner && owner->info() ? owner->info()->tabID() : 0;
}

std::int32_t VLSettingItemViewController::DunlinTabType() const {
  auto owner = tab();
  return owner && owner->info() ? owner->info()->DunlinTabType() : 0;
}

std::string VLSettingItemViewController::title() const {
  auto owner = tab();
  return owner && owner->info() ? owner->info()->tabTitle() : VLBaseViewController::title();
}

std::shared_ptr<IVLSettingWindow> VLSettingItemViewController::settingMgr() const {
  auto owner = tab();
  return owner ? owner->settingWindow() : nullptr;
}

// The lookup goes by panel type, so a page without a tab or record asks for type 0.
std::shared_ptr<VLSettingItemController> VLSettingItemViewController::itemSettingController() const {
  auto mgr = vuiSettingMgr();
  return mgr ? mgr->itemSettingControllerFromVUIType(DunlinTabType()) : nullptr;
}

void VLSettingItemViewController::loadView() {
  auto view = VLSettingItemMainView::initWithViewController(weakSelf(this));
  // Keeps the root view placed by its frame and autoresizing mask, while the panel inside it is
  // placed by constraints.
  view->setTranslatesAutoresizingMaskIntoConstraints(true);
  setView(view);
}

void VLSettingItemViewController::viewWillAppear() {
  VLBaseViewController::viewWillAppear();
  if (auto mgr = vuiSettingMgr()) mgr->itemViewWillAppear(DunlinTabType());
}

void VLSettingItemViewController::viewDidAppear() {
  VLBaseViewController::viewDidAppear();
  viewAppeared_ = true;
}

void VLSettingItemViewController::viewWillDisappear() {
  // Cleared ahead of the base call and the manager's notice, so both already find the page not
  // appeared.
  viewAppeared_ = false;
  // One-shot: an anchor never survives a switch to another page.
  deeplinkID_.clear();
  VLBaseViewController::viewWillDisappear();
  if (auto mgr = vuiSettingMgr()) mgr->itemViewWillDisappear(DunlinTabType());
}

void VLSettingItemViewController::viewDidDisappear() { VLBaseViewController::viewDidDisappear(); }

std::shared_ptr<VLSettingRightScrollView> VLSettingItemViewController::scrollView() {
  // Tested first because view() would load the view just to answer this question.
  if (!isViewLoaded()) return nullptr;
  return std::dynamic_pointer_cast<VLSettingRightScrollView>(view()->enclosingScrollView());
}

// The mode is kept by the controller, not the page: without a controller, setting it has no effect
// and reading it gives false.
void VLSettingItemViewController::setVUIAdvanceMode(bool on) {
  if (auto controller = itemSettingController()) controller->setVUIAdvanceMode(on);
}

bool VLSettingItemViewController::DunlinAdvanceMode() const {
  auto controller = itemSettingController();
  return controller ? controller->DunlinAdvanceMode() : false;
}
