// The My Account page's enrolment operations of the tabs hook:
// {"op": "account-enrolment"} answers the section's alert, the voice-print
// dialog, the recognition page in the window's slot and the flags;
// {"op": "account-alert", "title"} presses the section alert's button (no
// title: Escape), {"unknown": true} while none is up.
#include "VeltSettingTabsHook.h"

#include <nlohmann/json.hpp>

#include "AppKit/NSWindow.h"
#include "Foundation/NSJSONPayload.h"
#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingDialog/DunlinImplemented/Account/Recognition/VLVideoRecognitionWebView.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "Starling/VLAlertWindowHost.h"

namespace {
using Page = VLSettingAccountViewController;

// Null when the page's view is not loaded, is in no window, or is in a window that is not an alert
// host. The pointer does not own the window, so use it at once and do not keep it.
VLAlertWindowHost* attachment(Page& page) {
  auto window = page.isViewLoaded() ? page.view()->window() : nullptr;
  return dynamic_cast<VLAlertWindowHost*>(window.get());
}

// The page's alert counts only while it is the one attached to the window and visible. Another
// alert in that place gives null, so press() cannot act on it by mistake.
std::shared_ptr<VLAlertPanel> shownAlert(Page& page) {
  auto* host = attachment(page);
  auto& alert = page.personalizedVoicePrivicy();
  return host && host->alertWindow() == alert && alert->isVisible() ? alert : nullptr;
}

// The three flags are answered for every built page; "alert", "dialog" and "webPage" appear only
// while each is attached to the window.
nlohmann::json describe(const nlohmann::json&) {
  auto page = VLSettingAccountTab::shared()->settingItem();
  if (!page || !page->isViewLoaded()) return {{"error", "the My Account page is not built: show 14 first"}};
  nlohmann::json answer = {{"isVoicePrint", page->isVoicePrint()},
                           {"isReuseSmartVoice", page->isReuseSmartVoice()},
                           {"isCreateNewVoiceReuse", page->isCreateNewVoiceReuse()}};
  if (auto alert = shownAlert(*page)) {
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& b : alert->buttons()) buttons.push_back(b->title());
    answer["alert"] = {{"title", alert->messageText()},
                       {"information", alert->attributedInfomationText() ? alert->attributedInfomationText()->string() : ""},
                       {"buttons", buttons},
                       {"label", alert->accessibilityLabel()}};
  }
  auto* host = attachment(*page);
  auto& dialog = page->voicePrintVewCtrl();
  // The host's view is tested before the dialog's is asked for, so nothing is asked of the dialog
  // while the window shows no alert view.
  if (host && host->alertView() && host->alertView() == dialog->view())
    answer["dialog"] = {{"state", dialog->voicePrintState()}, {"label", dialog->view()->accessibilityLabel()}};
  auto& web = page->videoRecognitionWebview();
  if (host && host->alertViewController() == web) {
    // Without a window of its own the page prints width and height 0.
    auto frame = host->alertViewWindow() ? host->alertViewWindow()->frame() : NSRect{};
    answer["webPage"] = {{"url", web->requestUrl()},
                         {"ready", web->isWebViewReady()},
                         {"loading", web->isWebViewLoading()},
                         {"width", frame.size.width},
                         {"height", frame.size.height}};
  }
  return answer;
}

nlohmann::json press(const nlohmann::json& request) {
  auto page = VLSettingAccountTab::shared()->settingItem();
  // A page not built and an alert not up give the same answer, unlike describe(), which reports
  // the unbuilt page as an error.
  auto alert = page ? shownAlert(*page) : nullptr;
  if (!alert) return {{"unknown", true}};
  auto title = NSJSONPayload(request).string("title").value_or("");
  // An empty title counts as no title, so it reaches Escape and never the button lookup.
  if (title.empty()) {
    alert->pressEscapeForTesting();
    return {{"pressed", "escape"}};
  }
  if (!alert->pressButtonForTesting(title)) return {{"error", "the alert has no button " + title}};
  return {{"pressed", title}};
}

// The second operation is registered only if the first registration answers true.
const bool kEnrolmentOps =
    VeltSettingRegisterTabsOp("account-enrolment", describe) && VeltSettingRegisterTabsOp("account-alert", press);
}  // namespace
