/*
 * Answers requests about the Audio page by reading its controller and the dialogs and alerts that
 * are up, and by playing the user on them. VeltAudioControllerRequest() picks a helper by the
 * request's "op" and returns no value for an operation it does not know. The helpers keep no
 * state: each looks the controller up again and works on what is on screen at that moment.
 * Describing an alert and pressing its buttons go through the same lookup, so both concern the
 * same alert as long as nothing opens or closes in between.
 */
#include "VeltSettingAudioHook.h"

#include <memory>
#include <string>

#include "AppKit/NSColor.h"
#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "Setting/Audio/VLSelectChannelsViewController.h"
#include "Setting/Audio/VLUnmuteAudioPrivacyViewController.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingAPI/IVLVUISettingMgr.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/EventBridge/VLVUISettingMgr.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLPlainPanel.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUnsharablePanel.h"
#include "testing/Audio/UnmuteDialogTestApi.h"

namespace {

std::shared_ptr<VLAuidoSettingController> controller() { return VLVUISettingMgr::shared()->audioController(); }

// A colour with a token is named by it; one without falls back to its resolved value written as a
// decimal number.
std::string colorName(const NSColor& color) {
  return color.token().empty() ? std::to_string(color.resolved(false)) : color.token();
}

// Absent text becomes a JSON null, which keeps it distinct from text that is present but empty.
nlohmann::json describeText(const std::optional<NSAttributedString>& text) {
  if (!text) return nullptr;
  const auto& font = text->font();
  std::string look = font.bold ? "bold " : "";
  // A typography number above 0 takes the place of the point size. Otherwise the size is cut to a
  // whole number: a bold font with typography 0 and size 13.5 reads "bold 13 pt".
  look += font.typography > 0 ? "typography " + std::to_string(font.typography)
                              : std::to_string(static_cast<int>(font.pointSize)) + " pt";
  return {{"text", text->string()}, {"font", look}, {"color", colorName(text->color())}};
}

// The personal-voice panel or the unmute confirmation while it is up.
std::shared_ptr<VLAlertPanel> shownAlert() {
  // The order decides when both are up: the personal-voice panel hides the unmute confirmation
  // from every caller. With no controller the unmute dialog is still tried, and null means neither
  // alert is visible.
  if (auto c = controller())
    if (auto& alert = c->personalizedVoicePrivicy(); alert->isVisible()) return alert;
  auto unmute = velt_testing::UnmuteDialogTestApi::shown();
  auto alert = unmute ? unmute->dialog()->confirmAlert() : nullptr;
  return alert && alert->isVisible() ? alert : nullptr;
}

nlohmann::json describeAlert() {
  auto alert = shownAlert();
  if (!alert) return {{"error", "no alert is shown"}};
  nlohmann::json buttons = nlohmann::json::array();
  for (const auto& b : alert->buttons()) buttons.push_back(b->title());
  // The panel is taken only if the Settings window is loaded. Otherwise settings is null, both
  // comparisons in "on" are skipped and the alert is reported as "its own, centred".
  auto settings = VLSettingMgr::shared()->isWindowLoaded() ? VLSettingMgr::shared()->panel() : nullptr;
  return {{"message", describeText(alert->attributedMessageText())},
          {"information", describeText(alert->attributedInfomationText())},
          {"buttons", buttons},
          {"on", settings && settings->alertWindow() == alert ? "the Settings window"
                 : settings && settings->alertViewWindow() &&
                         dynamic_cast<VLAlertWindowHost&>(*settings->alertViewWindow()).alertWindow() == alert
                     ? "the Settings window's dialog"
                     : "its own, centred"}};
}

// Which of the page's dialogs is up, and where.
nlohmann::json describeShown() {
  auto c = controller();
  if (!c) return {{"error", "no Audio controller"}};
  nlohmann::json shown = {{"isVoicePrint", c->isVoicePrint()}};
  auto& floating = c->alertPanel();
  // The floating panel is looked at first, and the Settings window's alert view only if that gave
  // nothing. place changes together with view, so the two always tell of the same spot.
  auto view = floating->isVisible() ? floating->contentView() : nullptr;
  const char* place = "the floating panel";
  if (!view && VLSettingMgr::shared()->isWindowLoaded()) {
    view = VLSettingMgr::shared()->alertView();
    place = "the Settings window";
  }
  // A dialog is recognised by its view being the very object on show, not by type or title. The
  // answer reads, for example, "voice print on the Settings window". It stays plain "none", with
  // no place, when nothing matches, even if some other view is up.
  std::string dialog = "none";
  if (view && view == c->selectChannelViewCtrl()->view()) dialog = "input channels";
  if (view && view == c->voicePrintVewCtrl()->view()) dialog = "voice print";
  shown["dialog"] = dialog == "none" ? dialog : dialog + " on " + place;
  if (auto alert = shownAlert()) shown["alert"] = alert->messageText();
  return shown;
}

nlohmann::json flags() {
  auto c = controller();
  if (!c) return {{"error", "no Audio controller"}};
  return {{"unified", c->isUnifiedAudioSettingBackend()},
          {"smartRecognitionOffered", c->isAudioSmartRecognitionEnable()},
          {"smartRecognitionAgreed", c->isAgreedAudioSmartRecognitionDisclaimer()},
          {"disclaimerAgreed", c->isAgreePersonalVoiceDiscliamer()},
          {"firstTimeUse", c->isFTUPersonalizedVoiceIsolation()},
          {"inMeeting", c->isInMeeting()}};
}

}  // namespace

std::optional<nlohmann::json> VeltAudioControllerRequest(const nlohmann::json& request) {
  auto op = request.value("op", std::string());
  if (op == "audio-flags") {
    auto c = controller();
    // "disclaimerAgreed" is optional and turns the query into a change: true agrees, false resets,
    // and anything but a boolean is ignored. The flags are read after that, so the answer shows
    // the new state. A missing controller is reported by flags().
    if (c && request.contains("disclaimerAgreed") && request["disclaimerAgreed"].is_boolean()) {
      if (request["disclaimerAgreed"].get<bool>())
        c->agreePersonalVoiceDisclaimer();
      else
        c->resetPersonalVoiceDisclaimer();
    }
    return flags();
  }
  if (op == "audio-shown") return describeShown();
  if (op == "meeting-page") {
    // The meeting's own settings page opening or closing, as its host reports it.
    if (!request.contains("enter") || !request["enter"].is_boolean() ||
        (request.contains("type") && !request["type"].is_number_integer()))
      return nlohmann::json{{"error", "no page or step"}};
    // A missing "type" means the audio page. A "type" that is not an integer was refused above,
    // because value() throws when a key is present with a type it cannot convert.
    auto type = request.value("type", static_cast<std::int32_t>(VLSettingMeetingTypeAudio));
    bool enter = request["enter"].get<bool>();
    // Through the router, as the meeting reaches it: the router keeps it.
    auto mgr = VLRouterCenter::shared().singletonForProtocol<IVLVUISettingMgr>();
    if (!mgr) return nlohmann::json{{"error", "no settings manager"}};
    if (enter)
      mgr->onSettingPageEnter(type);
    else
      mgr->onSettingPageLeave(type);
    return nlohmann::json{{"meetingType", type}, {"entered", enter}};
  }
  if (op == "alert") return describeAlert();
  if (op == "alert-click" || op == "alert-escape") {
    // Escape and button presses act on the alert "alert" would describe, so the titles listed in
    // its "buttons" are the ones to send back.
    auto alert = shownAlert();
    if (!alert) return nlohmann::json{{"error", "no alert is shown"}};
    if (op == "alert-escape") {
      alert->pressEscapeForTesting();
      return nlohmann::json{{"done", "escape"}};
    }
    auto title = request.value("title", std::string());
    // A title the alert does not accept is reported as an error. A missing "title" is sent as an
    // empty string.
    if (!alert->pressButtonForTesting(title)) return nlohmann::json{{"error", "no button " + title}};
    return nlohmann::json{{"done", title}};
  }
  return std::nullopt;
}
