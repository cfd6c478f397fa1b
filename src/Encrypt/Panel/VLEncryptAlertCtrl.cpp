#include "Encrypt/Panel/VLEncryptAlertCtrl.h"

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLUtil.h"

VLEncryptAlertCtrl::VLEncryptAlertCtrl()
    : view_(std::make_shared<NSView>(NSRect{{0, 0}, {520, 400}})), title_(localizedString("LN_Confirm_Action_506188")) {}

void VLEncryptAlertCtrl::showContent(const std::string& text, bool withRedConfirm) {
  content_ = text;
  confirmColorStyle_ = withRedConfirm ? kConfirmStyleRed : kConfirmStyleNormal;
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
