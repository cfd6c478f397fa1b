// The encryption entrance: the older mode's own button with its line, the
// sessions list's button, the detail window, and the router protocol through
// which the encryption manager shows, refreshes and hides the entrance.
#include "App/VLIMRouterCenterProtocol.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLSTPTHelper.h"
#include "SettingAPI/TabProtocols/IVLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "Starling/PVLButton.h"
#include "Starling/PVLLine.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace {
using Self = VLSettingAccountViewController;
using A = NSLayoutConstraint::Attribute;
using Make = VLConstraintMaker;
constexpr double kLineGap = 10;
constexpr double kSideInset = 40;
constexpr NSRect kSingleLoginFrame{{162, 125}, {256, 41}};

std::shared_ptr<VLIMRouterCenterProtocol> imRouter() {
  return VLRouterCenter::shared().singletonForProtocol<VLIMRouterCenterProtocol>();
}
}  // namespace

bool Self::isAllowMultiDeviceLogin() const { return VLSTPTHelper::allowMultiDeviceLogin(); }

void Self::checkToShowEncryptButton() {
  VL_CHECK_MAIN_THREAD();
  bool on = VLEncryptIdentifyMgr::shared()->isEncryptionEnable();
  if (!enableNewDeviceManagementUI()) {
    // The older mode rebuilds or removes the page's own button, then refits the height, as the
    // entrance changes what the page holds.
    if (on)
      loadEncryptButton();
    else
      removeEncryptButton();
    refreshViewHeight();
    return;
  }
  // The sessions list has its own button: the page's goes.
  loadEncryptButton();
  whereSignListView()->refreshEncryptButton(on);
}

void Self::loadEncryptButton() {
  VL_CHECK_MAIN_THREAD();
  if (enableNewDeviceManagementUI()) {
    if (encryptButton_) removeEncryptButton();
    return;
  }
  bool multi = isAllowMultiDeviceLogin();
  if (encryptButton_) {
    // Must come before advanceLineView_ is cleared below: removeEncryptButton() reaches the line
    // through that pointer, and a line already forgotten would stay on the page.
    removeEncryptButton();
    encryptButton_ = nullptr;
  }
  advanceLineView_ = nullptr;
  auto page = view();
  std::weak_ptr<Self> weak = strongSelf(this);
  auto button = VLButton::buttonWithTitle(
      localizedString("LN_Device_Management_386882"),
      [weak](NSControl&) {
        if (auto self = weak.lock()) self->onEncryptButtonClicked();
      },
      NSRect{});
  button->setFont(NSFont::systemFontOfSize(13));
  button->setHidden(false);
  button->setColorStyle(1);
  encryptButton_ = button;
  page->addSubview(button);
  // Without multi-device login the button gets a fixed frame and no line, so advanceLineView_
  // stays null.
  if (!multi) {
    button->setFrame(kSingleLoginFrame);
    return;
  }
  // The line is built anew: the button's rebuild dropped the old one.
  advanceLineView_ = std::make_shared<PVLLine>();
  advanceLineView_->setLineColor(VLHexColor(0xEDEDF4, 0x3D3D3D));
  page->addSubview(advanceLineView_);
  // Button and line take their vertical place from btnSignOutAll_, so setDeviceListView() has to
  // run first; without it just the horizontal constraints and the line's height are set.
  auto signOutAll = btnSignOutAll_;
  vl_remakeConstraints(advanceLineView_, [&](Make& m) {
    if (signOutAll) m.top().equalTo(signOutAll, A::Bottom).offset(kLineGap);
    m.leading().equalTo(page, A::Leading).offset(kSideInset);
    m.trailing().equalTo(page, A::Trailing).offset(-kSideInset);
    m.height().equalTo(1);
  });
  vl_remakeConstraints(button, [&](Make& m) {
    if (signOutAll) m.centerY().equalTo(signOutAll, A::CenterY);
    m.leading().equalTo(page, A::Leading).offset(kSideInset);
  });
}

// Takes the views off the page but keeps both pointers, so a caller that rebuilds them clears the
// pointers itself. The superview tests make a second call do nothing.
void Self::removeEncryptButton() {
  VL_CHECK_MAIN_THREAD();
  if (advanceLineView_ && advanceLineView_->superview()) advanceLineView_->removeFromSuperview();
  if (encryptButton_ && encryptButton_->superview()) encryptButton_->removeFromSuperview();
}

const std::shared_ptr<VLEncryptDetailWindowCtrl>& Self::windowCtrl() {
  // Made at first use and then reused. The encryption manager is given the same controller, so
  // both work on one window.
  if (!windowCtrl_) {
    windowCtrl_ = VLEncryptDetailWindowCtrl::create(false);
    windowCtrl_->setIsInSetting(true);
    VLEncryptIdentifyMgr::shared()->setSettingEncryptWindowCtrl(windowCtrl_);
  }
  return windowCtrl_;
}

void Self::onEncryptButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  auto& ctrl = windowCtrl();
  // The content is chosen before the window is handed over. If the page's window is not an alert
  // host, nothing is handed over.
  ctrl->updateWindowWithType(VLEncryptWindowTypeActivity);
  auto pageWindow = view()->window();
  if (auto* host = dynamic_cast<VLAlertWindowHost*>(pageWindow.get())) host->setAlertWindow(ctrl->window());
}

void Self::showEncryptSetting() {
  VL_CHECK_MAIN_THREAD();
  // In the sessions mode the list's button opens the window; the manager has
  // just shown this tab for it, so it opens here too.
  if (enableNewDeviceManagementUI()) {
    if (VLEncryptIdentifyMgr::shared()->isEncryptionEnable()) onEncryptButtonClicked();
    return;
  }
  // Goes through the button, so the window opens by the same action as a real click; without a
  // button nothing opens.
  if (encryptButton_) encryptButton_->performClick();
}

void Self::refreshEncryptionEntrance() {
  VL_CHECK_MAIN_THREAD();
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingAccountTab>();
  // Acts only while the account tab is selected; otherwise the request is dropped here, not
  // queued.
  if (tab && tab->isSelected()) checkToShowEncryptButton();
}

void Self::registerAccountCtrlAPI() {
  if (auto im = imRouter()) im->registerSingletonForProtocol<VLSettingAccountCtrlAPI>(strongSelf(this));
}

// Only this page's own registration is withdrawn: a newer page's stays.
void Self::withdrawAccountCtrlAPI() {
  auto im = imRouter();
  if (!im) return;
  auto current = im->singletonForProtocol<VLSettingAccountCtrlAPI>();
  // Both sides are pointers to the protocol base, since with several bases its address can differ
  // from that of the page object.
  if (current.get() == static_cast<VLSettingAccountCtrlAPI*>(this))
    im->removeSingletonForProtocol<VLSettingAccountCtrlAPI>();
}
