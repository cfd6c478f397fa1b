/*
 * Puts a title, the key fields and two buttons into one view and switches their texts between the
 * two modes. The key view reports completeness back here, which enables or disables the confirm
 * button. Confirming starts that button's loading state and runs the owner's action; the state
 * lasts until close(), which also clears the key and empties the slot. A caller chooses the mode
 * first and sets a key after that.
 */
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"

#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kWidth = 520, kHeight = 420, kInset = 40, kKeyTopGap = 24, kKeyHeight = 75;
constexpr double kBottomInset = 28, kButtonGap = 12, kButtonWidth = 96, kButtonHeight = 32, kSpinner = 24;
}  // namespace

std::shared_ptr<VLEncryptKeyViewCtrl> VLEncryptKeyViewCtrl::make() {
  auto ctrl = std::make_shared<VLEncryptKeyViewCtrl>();
  // Runs on an already owned object, because setupViews hands out strong and weak pointers to it.
  ctrl->setupViews();
  return ctrl;
}

void VLEncryptKeyViewCtrl::setupViews() {
  view_ = std::make_shared<VLBaseView>(NSRect{{0, 0}, {kWidth, kHeight}});
  topView_ = VLEncryptTopView::make({{1, 1}, {kWidth - 2, 120}});
  view_->addSubview(topView_);
  // The key view starts at y 1 + 120 + 24 = 145 and is 520 - 2 * 40 = 440 wide.
  keyInputView_ = VLEncryptInputView::make({{kInset, 1 + 120 + kKeyTopGap}, {kWidth - 2 * kInset, kKeyHeight}});
  keyInputView_->setDelegate(std::weak_ptr<VLEncryptKeyViewProtocol>(strongSelf(this)));
  view_->addSubview(keyInputView_);
  std::weak_ptr<VLEncryptKeyViewCtrl> weak = weakSelf(this);
  // Gives y 420 - 28 - 32 = 360 and x 384 for Confirm; Cancel then starts at 384 - 12 - 96 = 276.
  double y = kHeight - kBottomInset - kButtonHeight, confirmX = kWidth - kInset - kButtonWidth;
  confirmButton_ = VLLoadingButton::createComfirmButton();
  confirmButton_->setRadius(12);
  confirmButton_->setFrame({{confirmX, y}, {kButtonWidth, kButtonHeight}});
  confirmButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onConfirmButtonClick();
  });
  cancelButton_ = VLButton::createCancelButton();
  cancelButton_->setRadius(12);
  cancelButton_->setFrame({{confirmX - kButtonGap - kButtonWidth, y}, {kButtonWidth, kButtonHeight}});
  cancelButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onCancelButtonClick();
  });
  view_->addSubview(confirmButton_);
  view_->addSubview(cancelButton_);
}

void VLEncryptKeyViewCtrl::updateToInputKeyMode(bool inputMode) {
  isInputKeyMode_ = inputMode;
  keyInputView_->updateToInputKeyMode(inputMode);
  if (inputMode) {
    topView_->updateWithTitle(localizedString("LN_Enter_BackupKey_506188"),
                              VLEncryptIdentifyMgr::shared()->properStringWith("LN_Input_Key_Content_577194"));
    cancelButton_->setHidden(false);
    confirmButton_->setTitle(localizedString("Next"));
    // Only input mode shows the key view itself; in show-key mode its visibility stays as
    // showLoadingIndicator left it.
    keyInputView_->setHidden(false);
  } else {
    topView_->updateWithTitle(localizedString("LN_New_Key_506188"), localizedString("LN_New_Key_Detail_506188"));
    cancelButton_->setHidden(true);
    confirmButton_->setTitle(localizedString("LN_Saved_BackupKey_506188"));
  }
  // Both modes start disabled, even if the fields are already full. Setting a complete key or
  // editing a field afterwards reports the status and can enable the button; a key set before this
  // call would leave it disabled.
  confirmButton_->setEnabled(false);
}

void VLEncryptKeyViewCtrl::showLoadingIndicator(bool show) {
  if (show) {
    if (!loadingIndicator_) {
      auto origin = keyInputView_->frame().origin;
      loadingIndicator_ = std::make_shared<NSProgressIndicator>(NSRect{origin, {kSpinner, kSpinner}});
      loadingIndicator_->setStyle(NSProgressIndicatorStyle::Spinning);
      loadingIndicator_->setHidden(true);
      view_->addSubview(loadingIndicator_);
    }
    loadingIndicator_->startAnimation();
  } else {
    // With no spinner ever made there is nothing to undo, and the key view keeps its visibility.
    if (!loadingIndicator_) return;
    loadingIndicator_->stopAnimation();
  }
  // Spinner and key view swap places: one is hidden exactly when the other is shown.
  loadingIndicator_->setHidden(!show);
  keyInputView_->setHidden(show);
}

void VLEncryptKeyViewCtrl::onConfirmButtonClick() {
  // Set before the action runs, so an action that calls close() at once still ends with the
  // loading state off.
  confirmButton_->showLoadingIndicator(true);
  if (actionConfirm_) actionConfirm_();
}

void VLEncryptKeyViewCtrl::onConfirmButtonShouldEnabled(bool enabled) { confirmButton_->setEnabled(enabled); }

// The view's own window only points to the host; nil when the view is in no window or that window
// has no slot interface.
std::shared_ptr<NSWindow> VLEncryptKeyViewCtrl::hostingWindow() const {
  auto window = view_->window();
  auto* slot = dynamic_cast<VLAlertWindowHost*>(window.get());
  return slot ? slot->hostWindow() : nullptr;
}

void VLEncryptKeyViewCtrl::close() {
  // The key and the loading state are reset before the host is looked up, so this happens even
  // when the panel is in no window.
  keyInputView_->clearAllFields();
  confirmButton_->showLoadingIndicator(false);
  auto host = hostingWindow();
  if (auto* attach = dynamic_cast<VLAlertWindowHost*>(host.get())) attach->setAlertView(nullptr);
}

void VLEncryptKeyViewCtrl::showInfoToast(const std::string& text) {
  // The window's controller is its delegate.
  auto host = hostingWindow();
  if (auto detail = std::dynamic_pointer_cast<VLEncryptDetailWindowCtrl>(host ? host->delegate() : nullptr))
    detail->showInfoToast(text);
}
