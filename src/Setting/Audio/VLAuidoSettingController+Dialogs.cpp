/*
 * Shows the audio page's dialogs and alerts, inside the Settings window or, for an event from a
 * meeting, in windows of their own. currentEventFromMeeting_ decides between the two each time, so
 * it must be right before a dialog is opened. The channel dialog, the panel and the alert are made
 * on first use and kept, which is why their content is set again before each showing. Callbacks
 * hold the controller weakly and skip their work once it is gone.
 */
#include "Setting/Audio/VLAuidoSettingController.h"

#include "Base/VLSettingHelper.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLAuidoSettingController+Internal.h"
#include "Setting/Audio/VLSelectChannelsViewController.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "Starling/NSWindow+VLMeeting.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLPlainPanel.h"
#include "Starling/VLUnsharablePanel.h"
#include "Starling/VLUtil.h"

using namespace vl_audio_setting;

namespace {
constexpr NSRect kAlertPanelRect{{0, 0}, {520, 213}};
constexpr unsigned kNonactivatingPanelStyle = 128;
constexpr unsigned kAlertPanelCollectionBehavior =
    NSWindowCollectionBehaviorMoveToActiveSpace | NSWindowCollectionBehaviorFullScreenAuxiliary;
constexpr double kPanelMaxWidth = 400;
constexpr int kPanelButtonLayoutDirection = 1;
}  // namespace

const std::shared_ptr<VLSelectChannelsViewController>& VLAuidoSettingController::selectChannelViewCtrl() {
  if (!selectChannelViewCtrl_) {
    selectChannelViewCtrl_ = std::make_shared<VLSelectChannelsViewController>();
    selectChannelViewCtrl_->setChannelSelectionDidSave(
        [] { CAudioPanelDataModel::GetInstance()->RefreshSelChannelNum(); });
    // The controller keeps the dialog and the dialog keeps its block, so a strong reference here
    // would keep both alive for good.
    std::weak_ptr<VLAuidoSettingController> weak =
        std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
    // Goes by the block's own argument, since currentEventFromMeeting_ is put back once the event
    // that opened the dialog has been handled.
    selectChannelViewCtrl_->setDismissBlock([weak](bool inMeeting) {
      auto self = weak.lock();
      if (!self) return;
      if (inMeeting)
        self->alertPanel()->close();
      else if (auto settings = self->settingWindow())
        settings->setAlertView(nullptr);
    });
  }
  return selectChannelViewCtrl_;
}

void VLAuidoSettingController::openChannelDialog() {
  auto& dialog = selectChannelViewCtrl();
  // The dialog is reused, so its data is brought up to date before it is shown again.
  dialog->updateSetsAndDataSource();
  dialog->setPopupInMeeting(currentEventFromMeeting_);
  showAlertView(dialog->view());
}

std::weak_ptr<VLAuidoSettingController> VLAuidoSettingController::weakSelf() {
  return std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
}

std::shared_ptr<NSWindow> VLAuidoSettingController::vl_window() {
  // Null also for an event from a meeting, whose dialogs do not belong to the Settings window.
  if (currentEventFromMeeting_) return nullptr;
  auto settings = settingWindow();
  return settings ? std::static_pointer_cast<NSWindow>(settings->panel()) : nullptr;
}

void VLAuidoSettingController::showAlertView(const std::shared_ptr<NSView>& view) {
  if (!view) return;
  if (!currentEventFromMeeting_) {
    if (auto settings = settingWindow()) settings->setAlertView(view);
    return;
  }
  // A meeting's page has no Settings window to host the dialog.
  auto& panel = alertPanel();
  // Every view shown for a meeting shares this one panel, and the new view replaces the last.
  // Whoever wants to close a particular dialog must therefore compare contentView first, as
  // onAudioProfileChanged does.
  panel->setContentView(view);
  vlmtCenter(*panel);
  panel->makeKeyAndOrderFront();
}

const std::shared_ptr<VLPlainPanel>& VLAuidoSettingController::alertPanel() {
  if (!alertPanel_) {
    alertPanel_ = VLPlainPanel::initWithContentRect(kAlertPanelRect, kNonactivatingPanelStyle);
    alertPanel_->setCollectionBehavior(kAlertPanelCollectionBehavior);
    alertPanel_->setLevel(VLUtil::getFloatingWindowLevel());
    // The panel stays in alertPanel_ to be shown again, so closing it must not release it.
    alertPanel_->setReleasedWhenClosed(false);
    alertPanel_->setMinSize(kAlertPanelRect.size);
    alertPanel_->setHasShadow(true);
    alertPanel_->setAutorecalculatesKeyViewLoop(true);
    alertPanel_->setResponseESC(true);
    alertPanel_->setMovableByWindowBackground(true);
  }
  return alertPanel_;
}

const std::shared_ptr<VLAlertPanel>& VLAuidoSettingController::personalizedVoicePrivicy() {
  if (!personalizedVoicePrivicy_) {
    personalizedVoicePrivicy_ = std::make_shared<VLAlertPanel>(NSRect{}, false, false, false, false);
    personalizedVoicePrivicy_->initWithContentRect(NSRect{}, 0);
  }
  return personalizedVoicePrivicy_;
}

void VLAuidoSettingController::closePersonalVoiceDisclaimerIfNeed() {
  onMain([](auto& self) {
    auto& alert = self.personalizedVoicePrivicy();
    if (alert->isVisible()) alert->close();
  });
}

void VLAuidoSettingController::showAlertWindow(const std::shared_ptr<NSWindow>& window) {
  if (!window) return;
  if (currentEventFromMeeting_) {
    vlmtCenter(*window);
    window->makeKeyAndOrderFront();
    return;
  }
  // Without a Settings window or its panel the alert is not shown.
  if (auto settings = settingWindow())
    if (auto panel = settings->panel()) panel->setAlertWindow(window);
}

void VLAuidoSettingController::showPanel(const std::string& message, NSAttributedString information, PanelButton first,
                                         PanelButton second) {
  auto& alert = personalizedVoicePrivicy();
  // The same alert serves every call; the reset comes first so that buttons and texts of the last
  // use do not mix with the new ones.
  alert->resetAlert();
  alert->setMovableByWindowBackground(currentEventFromMeeting_);
  alert->setSupportWrapsMessage(true);
  alert->setMaxSize({kPanelMaxWidth, FLT_MAX_POINTS});
  alert->setImageIcon({});
  auto weak = weakSelf();
  // Wraps an action for a button: the action runs if there is one and the controller still lives,
  // and the alert is told to close in either case. Escape gets a wrapper without an action, so it
  // only closes.
  auto block = [weak](PanelAction action) {
    return [weak, action = std::move(action)](VLAlertPanel&, bool* close) {
      if (action)
        if (auto self = weak.lock()) action(*self);
      *close = true;
    };
  };
  alert->addButtonWithTitle(localizedString(first.title), block(std::move(first.action)), true,
                            kPanelButtonLayoutDirection);
  // A null title means an alert with one button.
  if (second.title) alert->addButtonWithTitle(localizedString(second.title), block(std::move(second.action)));
  NSStringAttributes attributes;
  attributes.font = NSFont::boldSystemFontOfSize(kPanelTextSize);
  attributes.color = StarlingColor::vlPriTextColor();
  alert->setAttributedMessageText(NSAttributedString(message, attributes));
  alert->setAttributedInfomationText(std::move(information));
  alert->setEscBlock(block(nullptr));
  alert->setAccessibilityLabel(message);
  // Layout comes before showing, because a meeting's alert is centred there.
  alert->layoutIfNeeded();
  showAlertWindow(alert);
}
