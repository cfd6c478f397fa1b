/*
 * Owns the profile menu's life cycle: a single shared controller creates the views once, rebuilds
 * the rows on each opening and clears them after closing. The same object is delegate of the
 * profile menu and of the lazily made account-switching menu, so most callbacks first compare the
 * menu they are given with profileMenu_. Closing happens in two steps: an edit in progress is
 * ended first, and the rows are dropped afterwards. While the menu is open, a refresh rebuilds it
 * in place and reopens the shared-calls sub-window if that was showing. Views, services and
 * delayed calls reach back through weak pointers, so none of them keeps the controller alive.
 */
#include "VLProfileMenuController.h"

#include "App/IPTAccountService.h"
#include "App/IVLPTUIMgr.h"
#include "App/VLUpgradeMgrProtocol.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSWindow.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLCreditsPopOutWndHelper.h"
#include "Kestrel/VLClientV2EventTracker.h"
#include "Setting/Profile/Menu/VLProfileMenuPersonalNoteView.h"
#include "Setting/Profile/Menu/VLProfileMenuTrackHelper.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Setting/Profile/Menu/VLStatusMessageLimit.h"
#include "Setting/Profile/Menu/VLUpgradeView.h"
#include "SettingAPI/GetAccountProfile.h"
#include "Starling/VLButton.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"

namespace {
constexpr std::int32_t kEventSourceProfileMenu = 179;
constexpr std::int32_t kFeatureProfileMenu = 102;
constexpr std::int32_t kEventNameMenuShown = 705, kEventLocationMenuShown = 2, kEventTypeMenuShown = 21;
constexpr std::int32_t kUpgradeTrackingSource = 2;
// Names the delayed call in the run loop; scheduling and cancelling must use the same key to find
// each other.
constexpr const char* kShowSubItemSelector = "showSubItem";

// Gives the "%p" log arguments the void pointer type that the format requires.
const void* ptr(const void* p) { return p; }
}  // namespace

void VLProfileMenuController::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLProfileMenuController>(VLClass<VLProfileMenuController>{});
}

std::shared_ptr<VLProfileMenuController> VLProfileMenuController::shared() {
  return VLSingleton<VLProfileMenuController>::shared([] {
    auto controller = std::make_shared<VLProfileMenuController>();
    // Set-up runs after make_shared and not in the constructor, because weakSelf and strongSelf
    // need an object that a shared_ptr already owns.
    controller->init();
    return controller;
  });
}

VLProfileMenuController::VLProfileMenuController() = default;

void VLProfileMenuController::init() {
  // The views must exist first: wireViews below dereferences the status field, the e-mail button
  // and the upgrade view.
  initViews();
  profileMenu_ = std::make_shared<VLHMenu>();
  profileMenu_->setDelegate(weakSelf(this));
  maskEmail_ = true;
  emailExpand_ = false;
  selfResult_ = std::static_pointer_cast<VLReceiveCallSettingResult>(strongSelf(this));
  if (auto api = VLRouterCenter::shared().singletonForProtocol<VLReceiveCallSettingAPI>())
    api->setSettingResult(selfResult_);
  wireViews();
  auto self = strongSelf(this);
  VLRouterCenter::shared().registerTartget<VLLoginProtocol>(self);
  VLRouterCenter::shared().registerTartget<VLSIPCallHelperProtocol>(self);
}

VLProfileMenuController::~VLProfileMenuController() {
  NSNotificationCenter::defaultCenter().removeObserver(this);
  // Drops a reopening of the sub-window that reloadSubItemsAndTitle may still have pending.
  NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this);
  // The calling module owns its singleton: only our place in it goes.
  if (auto api = VLRouterCenter::shared().singletonForProtocol<VLReceiveCallSettingAPI>())
    if (api->isSettingResult(selfResult_)) api->setSettingResult({});
  VLRouterCenter::shared().unregisterTartget<VLSIPCallHelperProtocol>(this);
  VLRouterCenter::shared().unregisterTartget<VLLoginProtocol>(this);
}

void VLProfileMenuController::wireViews() {
  // The controller owns these views and the views own their blocks, so a strong capture would form
  // a cycle and the destructor would never run. Each block locks the pointer and does nothing once
  // the controller is gone.
  std::weak_ptr<VLProfileMenuController> weak = weakSelf(this);
  statusMessageField_->setDelegate(weak);
  statusMessageField_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onStatusMessageEditingDone(sender);
  });
  statusMessageField_->setMouseDownBlock([weak] {
    auto self = weak.lock();
    // Opens the separate note view only in the mode where the field refuses typing, as set by
    // updateisStatusMessageEditable.
    if (self && self->isStatusMessageEditable()) self->showSetPersonalNoteViewController();
  });
  emailClickButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onEmailClicked();
  });
  if (auto button = viewUpgrade_->button())
    button->setAction([weak](NSControl&) {
      if (auto self = weak.lock()) self->onBuyLicense();
    });
}

void VLProfileMenuController::popupAtPosition(NSPoint position, const std::shared_ptr<NSView>& inView,
                                              unsigned anchorCorner) {
  VL_CHECK_MAIN_THREAD();
  (void)anchorCorner;  // the menu always hangs from the same corner
  VLSettingLog("ctrl:%p menu:%p win:%p shown:%d", ptr(this), ptr(profileMenu_.get()),
               ptr(profileMenu_->rootWindow().get()), shown());
  // A second request while the menu is open closes it and then opens it afresh, so it does not act
  // as a toggle.
  if (shown()) close();
  // Takes the result slot again if it has become empty since init, but leaves another holder in
  // place.
  if (auto api = VLRouterCenter::shared().singletonForProtocol<VLReceiveCallSettingAPI>())
    if (!api->settingResult()) api->setSettingResult(selfResult_);
  trackProfileMenuEventWithName(kEventNameMenuShown, kEventLocationMenuShown, kEventTypeMenuShown);
  // Applies the current flag to the field on every opening, since its setter only stores the value
  // and does not touch the view.
  updateisStatusMessageEditable();
  VLCreditsPopOutWndHelper::requestAICreditInfoIfNeeded();
  updatedMenu()->popupAtPosition(position, inView, kAnchorCorner);
  // Read after the popup, so the log shows the window this opening produced.
  auto window = profileMenu_->rootWindow();
  VLSettingLog("shown win:%p visible:%d", ptr(window.get()), window && window->isVisible());
  auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIMgr>();
  // The message can be edited only once the chat interface is loaded; without the service the
  // field is disabled too.
  statusMessageField_->setEnabled(ui && ui->isChatUILoaded());
  if (isCurrentCanUpgrade())
    if (auto upgrade = VLRouterCenter::shared().singletonForProtocol<VLUpgradeMgrProtocol>())
      upgrade->eventTrackingFrom(kUpgradeTrackingSource, true);
}

void VLProfileMenuController::close() {
  VL_CHECK_MAIN_THREAD();
  // The window is fetched before closing so that the log can tell whether that same window is
  // still visible afterwards, and whether the menu now holds a different one.
  auto old = profileMenu_->rootWindow();
  profileMenu_->close();
  auto now = profileMenu_->rootWindow();
  VLSettingLog("ctrl:%p menu:%p win:%p stillVisible:%d newWin:%p", ptr(this), ptr(profileMenu_.get()), ptr(old.get()),
               old && old->isVisible(), ptr(now.get()));
}

bool VLProfileMenuController::shown() const { return profileMenu_ && profileMenu_->shown(); }

void VLProfileMenuController::setImgUserAvatar(std::shared_ptr<NSImage> image) {
  avatar_ = image;
  imgUser_->setImage(std::move(image));
}

std::shared_ptr<VLHMenu> VLProfileMenuController::switchAccountInfoMenu() {
  // Created on first use, so other methods must allow for a null switchAccountInfoMenu_ instead of
  // calling this getter, which would create it.
  if (!switchAccountInfoMenu_) {
    switchAccountInfoMenu_ = std::make_shared<VLHMenu>();
    switchAccountInfoMenu_->setDelegate(weakSelf(this));
  }
  return switchAccountInfoMenu_;
}

// Delegate calls; the controller serves both menus.

void VLProfileMenuController::menuClickedItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) {
  (void)menu;
  VLSettingLog("%s", item ? item->description().c_str() : "(null)");
}

void VLProfileMenuController::menuWillShow(VLHMenu& menu) {
  VLSettingLog("menu:%p win:%p", ptr(&menu), ptr(menu.rootWindow().get()));
  // The steps below belong to the profile menu alone: it opens with the e-mail collapsed, and the
  // lock state is brought up to date.
  if (&menu != profileMenu_.get()) return;
  setIsEmailExpand(false);
  checkSysLockStatus();
}

void VLProfileMenuController::menuWillClose(VLHMenu& menu) {
  auto window = menu.rootWindow();
  VLSettingLog("menu:%p win:%p visible:%d", ptr(&menu), ptr(window.get()), window && window->isVisible());
  if (&menu != profileMenu_.get()) return;
  // Ends an edit in progress, which sends the field's action.
  if (auto fieldWindow = statusMessageField_->window()) fieldWindow->makeFirstResponder(nullptr);
}

void VLProfileMenuController::menuDidClosed(VLHMenu& menu) {
  bool isProfile = &menu == profileMenu_.get(), isSwitch = &menu == switchAccountInfoMenu_.get();
  VLSettingLog("menu:%p win:%p isProfile:%d isSwitchAccount:%d profileWin:%p switchWin:%p", ptr(&menu),
               ptr(menu.rootWindow().get()), isProfile, isSwitch, ptr(profileMenu_->rootWindow().get()),
               ptr(switchAccountInfoMenu_ ? switchAccountInfoMenu_->rootWindow().get() : nullptr));
  if (isProfile) {
    // Rows are released on closing because popupAtPosition builds them again; the flag is cleared
    // so that a later refresh does not reopen a sub-window nobody has open.
    profileMenu_->setItems({});
    selectCallItem_ = false;
  } else if (isSwitch) {
    setIsEmailExpand(false);
  }
}

void VLProfileMenuController::menuDidShowSubWindowWithItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) {
  (void)menu;
  if (item && item == receiveCallItem_) {
    // Remembers that the shared-calls sub-window is open, which reloadSubItemsAndTitle reads after
    // a rebuild.
    selectCallItem_ = true;
    profileMenu_->selectNextItem(nullptr);
  }
  auto view = item ? item->view() : nullptr;
  // Matches whether the user info view is the row's own view or sits somewhere inside it.
  if (view && (view == viewUserInfo_ || viewUserInfo_->isDescendantOf(view.get())))
    VLProfileMenuTrackHelper::trackPlansAndBillingProfileMenuItemShowAndClick(true);
}

void VLProfileMenuController::menuDidCloseSubWindowWithItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) {
  (void)menu;
  if (item && item == receiveCallItem_) selectCallItem_ = false;
}

std::optional<bool> VLProfileMenuController::menuShouldAcceptMouseMove(VLHMenu& menu) {
  if (&menu != profileMenu_.get()) return true;
  // The profile menu ignores mouse moves while the account-switching menu is showing, so passing
  // over its rows does not change the selection underneath.
  return !(switchAccountInfoMenu_ && switchAccountInfoMenu_->isShowing());
}

void VLProfileMenuController::controlTextDidChange(const NSNotification& notification) {
  if (notification.object != statusMessageField_.get()) return;
  const auto& text = statusMessageField_->stringValue();
  auto cut = VLStatusMessageCut(text);
  // Written back only when the cut removed something, so text within the limit is left untouched
  // while the user types.
  if (cut.size() != text.size()) statusMessageField_->setStringValue(std::move(cut));
}

void VLProfileMenuController::reloadConfigList(const std::vector<std::shared_ptr<VLHMenuItem>>& items) {
  // Results can arrive before a build has made the row; they are then ignored.
  if (!receiveCallItem_) return;
  receiveCallItem_->setSubItems(items);
  profileMenu_->showSubMenuWithItem(receiveCallItem_);
}

void VLProfileMenuController::reloadSubItemsAndTitle() {
  if (!shown()) return;
  // The order matters: rows are rebuilt first, then the open menu reloads from them, and only then
  // can the sub-window be attached to the new row.
  updatedMenu();
  profileMenu_->reloadMenuDataSource();
  if (!selectCallItem_) return;
  auto& loop = NSRunLoop::mainRunLoop();
  // Replaces any reopening still waiting, so several refreshes within the 0.02 second delay lead
  // to one reopening, counted from the last of them.
  loop.cancelPreviousPerformRequests(this, kShowSubItemSelector);
  std::weak_ptr<VLProfileMenuController> weak = weakSelf(this);
  loop.performAfterDelay(this, kShowSubItemSelector, kShowSubItemDelay, [weak] {
    if (auto self = weak.lock()) self->showSubItem();
  });
}

void VLProfileMenuController::showSubItem() { profileMenu_->showSubMenuWithItem(receiveCallItem_); }

void VLProfileMenuController::trackProfileMenuEventWithName(std::int32_t name, std::int32_t location,
                                                            std::int32_t eventType) {
  VLClientV2EventTelemetry event;
  event.source = kEventSourceProfileMenu;
  event.feature = kFeatureProfileMenu;
  event.eventType = eventType;
  event.eventName = name;
  // A location of 0 means none was given, and the field is then left unset instead of being
  // reported as 0.
  if (location != 0) event.eventLocation = location;
  VLClientV2EventTracker::trackClientEvent(event);
}

bool VLProfileMenuController::isCurrentCanUpgrade() {
  auto service = VLSettingHelper::accountService();
  // A missing account service or profile counts as not upgradable, so callers need no check of
  // their own.
  if (isServiceInterfaceMissing(service)) return false;
  auto* profile = GetAccountProfile(service);
  return profile && profile->CanUpgrade() != 0;
}
