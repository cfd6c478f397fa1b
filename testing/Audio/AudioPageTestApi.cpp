/*
 * Works the Audio page through its controller, and finds the alerts and dialogs that may show
 * either on the Settings window or on the controller's floating panel. alertPanel() picks the one
 * alert that alert(), pressAlertButton() and escapeAlert() then act on. dialogShown() is the
 * shared test behind channelsDialog() and voicePrintDialog(), which wrap a dialog only while its
 * view is up. A null controller is allowed: flags() and dialogsShown() refuse, while the alert and
 * voice-print readers still look elsewhere.
 */
#include "testing/Audio/AudioPageTestApi.h"

#include "AppKit/NSColor.h"
#include "Setting/Audio/VLSettingAudioViewController.h"
#include "SettingDialog/EventBridge/VLVUISettingMgr.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLPlainPanel.h"
#include "Starling/VLUnsharablePanel.h"
#include "testing/Audio/UnmuteDialogTestApi.h"

namespace velt_testing {

namespace {

constexpr const char kNoController[] = "no Audio controller";
constexpr const char kNoAlert[] = "no alert is shown";

// Prefers the colour's token and falls back to its resolved number when the token is empty.
std::string colorName(const NSColor& color) {
  return color.token().empty() ? std::to_string(color.resolved(false)) : color.token();
}

std::optional<AlertText> alertText(const std::optional<NSAttributedString>& text) {
  if (!text) return std::nullopt;
  const auto& font = text->font();
  // Builds a short description of the font: a bold one with typography 3 reads "bold typography
  // 3", and a plain one with typography 0 and 13 points reads "13 pt". A fraction of a point is
  // cut off, not rounded.
  std::string look = font.bold ? "bold " : "";
  look += font.typography > 0 ? "typography " + std::to_string(font.typography)
                              : std::to_string(static_cast<int>(font.pointSize)) + " pt";
  return AlertText{text->string(), look, colorName(text->color())};
}

}  // namespace

AudioPageTestApi AudioPageTestApi::current() { return AudioPageTestApi(VLVUISettingMgr::shared()->audioController()); }

Result<AudioPageTestApi> AudioPageTestApi::open(SettingWindowTestApi& window, const std::string& deeplink) {
  // Showing comes first, since the controller exists only once the page has been shown. The shown
  // page is checked before current() because a controller left from an earlier showing would not
  // prove that the page is up now.
  window.show(VLSettingTabIDAudio, deeplink);
  if (!window.shownPage<VLSettingAudioViewController>())
    return Result<AudioPageTestApi>::refused("the Audio page is not shown");
  auto page = current();
  if (!page.controller_) return Result<AudioPageTestApi>::refused(kNoController);
  return page;
}

Result<AudioFlags> AudioPageTestApi::flags() const {
  auto& c = controller_;
  if (!c) return Result<AudioFlags>::refused(kNoController);
  // Filled by position, so these calls must stay in the order of the fields of AudioFlags.
  return AudioFlags{c->isUnifiedAudioSettingBackend(),
                    c->isAudioSmartRecognitionEnable(),
                    c->isAgreedAudioSmartRecognitionDisclaimer(),
                    c->isAgreePersonalVoiceDiscliamer(),
                    c->isFTUPersonalizedVoiceIsolation(),
                    c->isInMeeting()};
}

void AudioPageTestApi::setDisclaimerAgreed(bool agreed) {
  // Without a controller the call does nothing and reports nothing.
  if (!controller_) return;
  if (agreed)
    controller_->agreePersonalVoiceDisclaimer();
  else
    controller_->resetPersonalVoiceDisclaimer();
}

Result<AudioDialogsShown> AudioPageTestApi::dialogsShown() const {
  auto& c = controller_;
  if (!c) return Result<AudioDialogsShown>::refused(kNoController);
  AudioDialogsShown shown;
  shown.isVoicePrint = c->isVoicePrint();
  auto& floating = c->alertPanel();
  // The floating panel wins; the Settings window is looked at only when the panel gives no view
  // and the window is loaded. place is set even when no dialog is found, so it means something
  // only together with dialog.
  auto view = floating->isVisible() ? floating->contentView() : nullptr;
  shown.place = AudioDialogPlace::FloatingPanel;
  if (!view && VLSettingMgr::shared()->isWindowLoaded()) {
    view = VLSettingMgr::shared()->alertView();
    shown.place = AudioDialogPlace::SettingsWindow;
  }
  // Testing view first keeps an empty slot from being compared with the dialogs' views.
  if (view && view == c->selectChannelViewCtrl()->view()) shown.dialog = AudioDialogKind::InputChannels;
  if (view && view == c->voicePrintVewCtrl()->view()) shown.dialog = AudioDialogKind::VoicePrint;
  if (auto alert = alertPanel()) shown.alert = alert->messageText();
  return shown;
}

// The page's personal-voice alert comes before the unmute dialog's confirmation, so with both
// visible the first is the one read and pressed. The second needs no controller.
std::shared_ptr<VLAlertPanel> AudioPageTestApi::alertPanel() const {
  if (controller_)
    if (auto& alert = controller_->personalizedVoicePrivicy(); alert->isVisible()) return alert;
  auto unmute = UnmuteDialogTestApi::shown();
  auto alert = unmute ? unmute->dialog()->confirmAlert() : nullptr;
  return alert && alert->isVisible() ? alert : nullptr;
}

std::optional<AudioAlertState> AudioPageTestApi::alert() const {
  auto alert = alertPanel();
  if (!alert) return std::nullopt;
  AudioAlertState out;
  for (const auto& b : alert->buttons()) out.buttons.push_back(b->title());
  out.message = alertText(alert->attributedMessageText());
  out.information = alertText(alert->attributedInfomationText());
  auto settings = VLSettingMgr::shared()->isWindowLoaded() ? VLSettingMgr::shared()->panel() : nullptr;
  // The alert can sit on the Settings window itself or on a dialog attached to that window, which
  // is a host in its own right. If it is on neither, out.on keeps its default. The cast is to a
  // reference, so the dialog's window must be a VLAlertWindowHost or it throws.
  if (settings && settings->alertWindow() == alert)
    out.on = AlertPlace::SettingsWindow;
  else if (settings && settings->alertViewWindow() &&
           dynamic_cast<VLAlertWindowHost&>(*settings->alertViewWindow()).alertWindow() == alert)
    out.on = AlertPlace::SettingsWindowDialog;
  return out;
}

Result<> AudioPageTestApi::pressAlertButton(const std::string& title) {
  auto alert = alertPanel();
  if (!alert) return Result<>::refused(kNoAlert);
  if (!alert->pressButtonForTesting(title)) return Result<>::refused("no button " + title);
  return Result<>::done();
}

Result<> AudioPageTestApi::escapeAlert() {
  auto alert = alertPanel();
  if (!alert) return Result<>::refused(kNoAlert);
  alert->pressEscapeForTesting();
  return Result<>::done();
}

bool AudioPageTestApi::dialogShown(const std::shared_ptr<NSView>& view) const {
  // Without this test a null view would equal an empty alert slot and count as shown.
  if (!view) return false;
  if (VLSettingMgr::shared()->alertView() == view) return true;
  if (!controller_) return false;
  const auto& floating = controller_->alertPanel();
  return floating->isVisible() && floating->contentView() == view;
}

std::optional<ChannelsDialogTestApi> AudioPageTestApi::channelsDialog() const {
  auto dialog = controller_ ? controller_->selectChannelViewCtrl() : nullptr;
  if (!dialog || !dialogShown(dialog->view())) return std::nullopt;
  return ChannelsDialogTestApi(dialog);
}

// The dialog returned from the controller may not be showing, or even loaded; voicePrintDialog()
// checks both.
std::shared_ptr<VLVoicePrintViewController> AudioPageTestApi::voicePrintDialogMade() const {
  // The one on the Settings window first: the My Account page opens its own.
  if (auto shown = std::dynamic_pointer_cast<VLBaseView>(VLSettingMgr::shared()->alertView()))
    if (auto dialog = std::dynamic_pointer_cast<VLVoicePrintViewController>(shown->controller())) return dialog;
  return controller_ ? controller_->voicePrintVewCtrl() : nullptr;
}

std::optional<VoicePrintDialogTestApi> AudioPageTestApi::voicePrintDialog() const {
  auto dialog = voicePrintDialogMade();
  // isViewLoaded() is asked before view(), so a dialog that was never loaded is turned down
  // without asking for its view.
  if (!dialog || !dialog->isViewLoaded() || !dialogShown(dialog->view())) return std::nullopt;
  return VoicePrintDialogTestApi(dialog);
}

}  // namespace velt_testing
