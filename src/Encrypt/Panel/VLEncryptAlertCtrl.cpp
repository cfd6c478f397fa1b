#include "Encrypt/Panel/VLEncryptAlertCtrl.h"

#include "AppKit/NSButton.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kPanelWidth = 520, kPanelHeight = 400;
constexpr double kButtonWidth = 96, kButtonHeight = 32, kRightInset = 40, kBottomInset = 28, kButtonGap = 12;
}  // namespace

VLEncryptAlertCtrl::VLEncryptAlertCtrl()
    : view_(std::make_shared<NSView>(NSRect{{0, 0}, {kPanelWidth, kPanelHeight}})),
      title_(localizedString("LN_Confirm_Action_506188")) {
  titleLabel_ = NSTextField::labelWithString(title_);
  titleLabel_->setFrame({{40, 32}, {kPanelWidth - 80, 24}});
  contentLabel_ = NSTextField::labelWithString("");
  contentLabel_->setFrame({{40, 72}, {kPanelWidth - 80, 200}});
  double y = kPanelHeight - kBottomInset - kButtonHeight;
  double confirmX = kPanelWidth - kRightInset - kButtonWidth;
  confirmButton_ = std::make_shared<NSButton>(NSRect{{confirmX, y}, {kButtonWidth, kButtonHeight}});
  confirmButton_->setTitle(localizedString("Confirm"));
  cancelButton_ =
      std::make_shared<NSButton>(NSRect{{confirmX - kButtonGap - kButtonWidth, y}, {kButtonWidth, kButtonHeight}});
  cancelButton_->setTitle(localizedString("Cancel"));
  view_->addSubview(titleLabel_);
  view_->addSubview(contentLabel_);
  view_->addSubview(cancelButton_);
  view_->addSubview(confirmButton_);
}

void VLEncryptAlertCtrl::showContent(const std::string& text, bool withRedConfirm) {
  content_ = text;
  contentLabel_->setStringValue(text);
  confirmColorStyle_ = withRedConfirm ? kConfirmStyleRed : kConfirmStyleNormal;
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
  auto action = confirmAction_;
  close();
  if (action) action();
}

void VLEncryptAlertCtrl::close() {
  auto window = view_->window();
  if (!window) return;
  auto* slot = dynamic_cast<VLAlertWindowHost*>(window.get());
  auto host = slot ? slot->hostWindow() : nullptr;
  if (auto* attach = dynamic_cast<VLAlertWindowHost*>(host.get())) attach->setAlertView(nullptr);
}
