/*
 * Builds a fixed 520 by 400 panel whose text and confirm colour can be replaced on each showing.
 * showContent also wires both buttons, so it has to run before a click can do anything. Both
 * clicks end in close(), which finds the slot through the window that holds the view at that
 * moment.
 */
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"

#include "AppKit/NSTextField.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLButton.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kPanelWidth = 520, kPanelHeight = 400;
constexpr double kButtonWidth = 96, kButtonHeight = 32, kRightInset = 40, kBottomInset = 28, kButtonGap = 12;
}  // namespace

VLEncryptAlertCtrl::VLEncryptAlertCtrl()
    : view_(std::make_shared<NSView>(NSRect{{0, 0}, {kPanelWidth, kPanelHeight}})),
      title_(localizedString("LN_Confirm_Action_506188")) {
  topView_ = VLEncryptTopView::make({{1, 1}, {kPanelWidth - 2, 200}});
  topView_->updateWithTitle(title_);
  // Laid out back from the edges: y is 400 - 28 - 32 = 340, Confirm starts at x 520 - 40 - 96 =
  // 384 and Cancel at 384 - 12 - 96 = 276.
  double y = kPanelHeight - kBottomInset - kButtonHeight;
  double confirmX = kPanelWidth - kRightInset - kButtonWidth;
  confirmButton_ = VLButton::createComfirmButton();
  confirmButton_->setFrame({{confirmX, y}, {kButtonWidth, kButtonHeight}});
  confirmButton_->setRadius(12);
  confirmButton_->setTitle(localizedString("Confirm"));
  cancelButton_ = VLButton::createCancelButton();
  cancelButton_->setFrame({{confirmX - kButtonGap - kButtonWidth, y}, {kButtonWidth, kButtonHeight}});
  cancelButton_->setRadius(12);
  cancelButton_->setTitle(localizedString("Cancel"));
  view_->addSubview(topView_);
  view_->addSubview(cancelButton_);
  view_->addSubview(confirmButton_);
}

void VLEncryptAlertCtrl::showContent(const std::string& text, bool withRedConfirm) {
  content_ = text;
  topView_->updateWithContent(text);
  confirmColorStyle_ = withRedConfirm ? kConfirmStyleRed : kConfirmStyleNormal;
  confirmButton_->setColorStyle(confirmColorStyle_);
  // The buttons reach the panel weakly; set on every showing, after construction.
  std::weak_ptr<VLEncryptAlertCtrl> weak = weakSelf(this);
  confirmButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onConfirm();
  });
  cancelButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onCancel();
  });
}

void VLEncryptAlertCtrl::onConfirm() {
  // Copied before close(), so nothing after it depends on the panel still being alive.
  auto action = confirmAction_;
  close();
  if (action) action();
}

// Steps from the view's window to its host window and clears the slot there; a missing window or a
// failed cast at either step makes the call do nothing.
void VLEncryptAlertCtrl::close() {
  auto window = view_->window();
  if (!window) return;
  auto* slot = dynamic_cast<VLAlertWindowHost*>(window.get());
  auto host = slot ? slot->hostWindow() : nullptr;
  if (auto* attach = dynamic_cast<VLAlertWindowHost*>(host.get())) attach->setAlertView(nullptr);
}
