#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"

#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLPlainWindow.h"

namespace {
constexpr double kInfoToastSeconds = 9.0;
}

VLEncryptBaseWindowCtrl::VLEncryptBaseWindowCtrl()
    : window_(VLPlainWindow::initWithContentRect({{0, 0}, {600, 500}}, true, false, false, true)) {
  window_->setResponseESC(true);
}

VLEncryptBaseWindowCtrl::~VLEncryptBaseWindowCtrl() = default;

bool VLEncryptBaseWindowCtrl::isShown() const { return window_->hostWindow() != nullptr; }

void VLEncryptBaseWindowCtrl::updateWindowWithType(VLEncryptWindowType type) {
  type_ = type;
  resetUI();
}

void VLEncryptBaseWindowCtrl::close() {
  if (toastCoordinator_) toastCoordinator_->removeAllToasts();
  auto host = window_->hostWindow();
  if (auto* attach = dynamic_cast<VLAlertWindowHost*>(host.get())) attach->setAlertWindow(nullptr);
}

std::shared_ptr<PVLToastCoordinator> VLEncryptBaseWindowCtrl::toastCoordinator() {
  if (!toastCoordinator_) toastCoordinator_ = std::make_shared<PVLToastCoordinator>(window_);
  return toastCoordinator_;
}

void VLEncryptBaseWindowCtrl::showErrorToast(const std::string& text) {
  if (text.empty()) return;
  toastCoordinator()->addToast(VLToast::toastWithType(VLToastTypeError, text));
}

void VLEncryptBaseWindowCtrl::showInfoToast(const std::string& text) {
  if (text.empty()) return;
  auto toast = VLToast::toastWithType(VLToastTypeInformation, text);
  toast->setAutoDisappear(true);
  toast->setRemainDuration(kInfoToastSeconds);
  toastCoordinator()->addToast(toast);
}
