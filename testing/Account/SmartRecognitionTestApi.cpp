/*
 * Reads what the Settings window holds in its alert slot on behalf of the My Account page. Each
 * reader first gets the window as a VLAlertWindowHost, then compares what is attached there with
 * the page's own alert, dialog or web page, and answers nullopt when they differ. Only flags()
 * reads the page directly, whatever is showing.
 */
#include "testing/Account/SmartRecognitionTestApi.h"

#include "AppKit/NSWindow.h"
#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingDialog/DunlinImplemented/Account/Recognition/VLVideoRecognitionWebView.h"
#include "Starling/VLAlertWindowHost.h"

namespace velt_testing {

namespace {
// Asks isViewLoaded() before touching the view. The result is null when there is no window or it
// is of another kind. It owns nothing, so callers use it at once and do not store it.
VLAlertWindowHost* attachment(VLSettingAccountViewController& page) {
  auto window = page.isViewLoaded() ? page.view()->window() : nullptr;
  return dynamic_cast<VLAlertWindowHost*>(window.get());
}

// Being visible is not enough: the alert must also be the one attached to this page's window.
std::shared_ptr<VLAlertPanel> shownAlert(VLSettingAccountViewController& page) {
  auto* host = attachment(page);
  auto& alert = page.personalizedVoicePrivicy();
  return host && host->alertWindow() == alert && alert->isVisible() ? alert : nullptr;
}
}  // namespace

std::optional<SmartRecognitionTestApi::Alert> SmartRecognitionTestApi::alert() const {
  auto alert = shownAlert(*page_);
  if (!alert) return std::nullopt;
  Alert a{alert->messageText(),
          alert->attributedInfomationText() ? alert->attributedInfomationText()->string() : "",
          {},
          alert->accessibilityLabel()};
  for (const auto& b : alert->buttons()) a.buttons.push_back(b->title());
  return a;
}

std::optional<VoicePrintDialog> SmartRecognitionTestApi::voicePrintDialog() const {
  auto* host = attachment(*page_);
  auto& dialog = page_->voicePrintVewCtrl();
  if (!host || !host->alertView() || host->alertView() != dialog->view()) return std::nullopt;
  return VoicePrintDialog{dialog->voicePrintState(), dialog->view()->accessibilityLabel()};
}

std::optional<RecognitionPage> SmartRecognitionTestApi::recognitionPage() const {
  auto* host = attachment(*page_);
  auto& web = page_->videoRecognitionWebview();
  if (!host || host->alertViewController() != web) return std::nullopt;
  // Without a window for the view the size is reported as 0 by 0, and the record is still
  // returned.
  auto frame = host->alertViewWindow() ? host->alertViewWindow()->frame() : NSRect{};
  return RecognitionPage{web->requestUrl(), web->isWebViewReady(), web->isWebViewLoading(), frame.size.width,
                         frame.size.height};
}

SmartRecognitionTestApi::Flags SmartRecognitionTestApi::flags() const {
  // Filled by position, so the order must follow the fields of SmartRecognitionFlags.
  return {page_->isVoicePrint(), page_->isReuseSmartVoice(), page_->isCreateNewVoiceReuse()};
}

// Two layers of answer: nullopt means no alert was up, a refusal means one was up but had no such
// button. Escape is never refused.
std::optional<Result<>> SmartRecognitionTestApi::answerAlert(const std::string& title) {
  auto alert = shownAlert(*page_);
  if (!alert) return std::nullopt;
  if (title.empty()) {
    alert->pressEscapeForTesting();
    return Result<>::done();
  }
  if (!alert->pressButtonForTesting(title)) return Result<>::refused("the alert has no button " + title);
  return Result<>::done();
}

}  // namespace velt_testing
