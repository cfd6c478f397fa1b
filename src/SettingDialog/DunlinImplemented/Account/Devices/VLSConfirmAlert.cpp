/*
 * Drives one reusable alert panel: the constructor creates it and subscribes to log-out, and show
 * refills it with new texts and two buttons before bringing it to the front. The button handlers
 * are handed to the panel, so what they capture lives on with them.
 */
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSConfirmAlert.h"

#include "App/HostNotifications.h"
#include "Base/VLSingleton.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLThreadCheck.h"
#include "Kestrel/VLAlertPanel.h"

namespace {
constexpr int kLayoutDirection = 1;
}  // namespace

std::shared_ptr<VLSConfirmAlert> VLSConfirmAlert::shared() { return VLSingleton<VLSConfirmAlert>::shared(); }

VLSConfirmAlert::VLSConfirmAlert() {
  confirmAlert_ =
      std::make_shared<VLAlertPanel>(NSRect{{0, 0}, {kMinimumWidth, kMinimumHeight}}, false, false, false, false);
  confirmAlert_->initWithContentRect(NSRect{{0, 0}, {kMinimumWidth, kMinimumHeight}}, 0);
  // Log-out ends what the user was asked about: nothing may run after it.
  NSNotificationCenter::defaultCenter().addObserver(this, kNoti_LogOut, nullptr,
                                                    [this](const NSNotification&) { close(); });
}

// The observer block captures a raw this, so it has to be removed before the object goes away.
VLSConfirmAlert::~VLSConfirmAlert() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void VLSConfirmAlert::show(const VLSConfirmAlertInfo& info, std::function<void()> confirm,
                           std::function<void()> cancel) {
  VL_CHECK_MAIN_THREAD();
  auto& panel = *confirmAlert_;
  // One panel serves each show, so the previous texts and buttons are cleared before new ones are
  // added.
  panel.resetAlert();
  panel.setImageIcon("");
  panel.setMinSize({kMinimumWidth, kMinimumHeight});
  panel.setSupportWrapsMessage(true);
  panel.setMessageText(info.messageText);
  panel.setInfomationText(info.infomationText);
  auto button = [&](const std::string& title, int style, const char* key, std::function<void()> action) {
    // An empty action is allowed and gives a button that just closes the panel. The close flag is
    // set after the action returns.
    auto made = panel.addButtonWithTitle(
        title,
        [action = std::move(action)](VLAlertPanel&, bool* close) {
          if (action) action();
          *close = true;
        },
        false, kLayoutDirection);
    made->setKeyEquivalent(key);
    panel.setPanelButtonStyle(*made, style);
  };
  // Escape triggers cancel and Return triggers confirm.
  button(info.cancelLabel, kCancelStyle, "\x1b", std::move(cancel));
  button(info.confirmLabel, kConfirmStyle, "\r", std::move(confirm));
  panel.layoutIfNeeded();
  panel.center();
  panel.makeKeyAndOrderFront();
}

void VLSConfirmAlert::close() {
  VL_CHECK_MAIN_THREAD();
  confirmAlert_->close();
}

bool VLSConfirmAlert::isShown() const { return confirmAlert_->isVisible(); }
