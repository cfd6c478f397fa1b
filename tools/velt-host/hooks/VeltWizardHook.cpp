/*
 * Turns JSON script requests into actions on one wizard and its simulated host, and answers with
 * JSON. VeltWizardRequest shares a single session: "env" edits the facts from which the
 * environment answers the wizard's questions, and the remaining actions except "state" drive the
 * controller or post back end events through the router. Host calls gather in the environment
 * until "state" hands them over and empties the list. Because "env" and "state" are handled before
 * the controller is fetched, a script can set facts before the wizard exists.
 */
#include "VeltWizardHook.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSMenuItem.h"
#include "AppKit/NSWindow.h"
#include "Starling/VLInvisiblePlainWindow.h"
#include "Foundation/RecordLimit.h"
#include "App/HostEventProtocols.h"
#include "AppKit/NSImageView.h"
#include "Setting/Wizard/VLWizardAlertViewController.h"
#include "Setting/Wizard/VLWizardController.h"
#include "Setting/Wizard/VLWizardEnvironmentDelegate.h"
#include "Setting/Wizard/VLWizardLevelIndicator.h"
#include "Setting/Wizard/VLWizardResultViewController.h"
#include "Setting/Wizard/VLWizardViewController.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextLabel.h"
#include "Starling/VLUtil.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLPopUpButton.h"

namespace {

// The host's side of the wizard as velt-host plays it: facts the script
// sets, and every call received.
class SimulatedWizardEnvironment : public VLWizardEnvironmentDelegate {
 public:
  // Values are strings, and flag() takes only "1" as yes. "mic" and "speaker" have no entry at
  // first, so getSystemDeviceName answers nullopt until "env" sets them.
  std::map<std::string, std::string> facts{{"backend", "1"}, {"telephony", "1"}, {"e2e", "0"}, {"ready", "1"},
                                           {"camera", "1"}, {"video", "1"}};
  // Grows in call order until describe() copies and clears it.
  std::vector<std::string> calls;

  // "none": the host does not answer the question.
  bool respondsToPreferredWizardMediaBackendType() const override { return facts.at("backend") != "none"; }
  // Anything but "1" gives 0, including "none", for which the method above already says that there
  // is no answer.
  std::uint64_t preferredWizardMediaBackendType() override { return flag("backend") ? 1 : 0; }
  bool isCameraConnected() override { return note("isCameraConnected", flag("camera")); }
  bool isMyVideoTurnOn() override { return note("isMyVideoTurnOn", flag("video")); }
  void unmuteMyVideo() override { note("unmuteMyVideo"); }
  void closeRelatedSettings() override { note("closeRelatedSettings"); }
  void addAudioTestFeatures() override { note("addAudioTestFeatures"); }
  void releaseAudioTestFeatures() override { note("releaseAudioTestFeatures"); }
  void updateOriginalSoundButton() override { note("updateOriginalSoundButton"); }
  // The position is fixed whatever the window.
  NSPoint wizardWindowPositionForWindow(const std::shared_ptr<NSWindow>&) override {
    note("wizardWindowPositionForWindow:");
    return {100, 100};
  }
  void showAudioInfoWindowWithAvailablePhone() override { note("showAudioInfoWindowWithAvailablePhone"); }
  // This and the next two questions are answered without note(), so they never show up in the call
  // list.
  bool isConfReady() override { return flag("ready"); }
  bool isE2EEncMeeting() override { return flag("e2e"); }
  bool isSupportTelephony() override { return flag("telephony"); }
  std::optional<std::string> getSystemDeviceName(int type) override {
    // Type 1 asks for the microphone; every other type is answered with the speaker. A fact set to
    // an empty string still comes back as a name, not as nullopt.
    auto it = facts.find(type == 1 ? "mic" : "speaker");
    return it == facts.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  void onDeviceSettingChanged() override { note("onDeviceSettingChanged"); }
  void showDeviceAuthorizedAlertForMediaType(const std::string& type) override {
    note("showDeviceAuthorizedAlertForMediaType: " + type);
  }
  void updateToolbarVideoButton() override { note("updateToolbarVideoButton"); }
  void updateFitVideo() override { note("updateFitVideo"); }
  void updateToolbarAudioButton() override { note("updateToolbarAudioButton"); }
  void updateFitAudio() override { note("updateFitAudio"); }

 private:
  // A missing key reads as false rather than throwing.
  bool flag(const std::string& key) const {
    auto it = facts.find(key);
    return it != facts.end() && it->second == "1";
  }
  // Hands the answer back so that a question can be recorded and answered in one expression; void
  // callers ignore the result.
  bool note(const std::string& call, bool answer = true) {
    vl_recordBounded(calls, call);
    return answer;
  }
};

// The host's wizard: created once, with the host's environment as delegate.
struct WizardSession {
  std::shared_ptr<SimulatedWizardEnvironment> environment = std::make_shared<SimulatedWizardEnvironment>();
  std::shared_ptr<VLWizardController> wizard;
  // Creates the wizard on first use and sets the delegate before any caller can start it. Code
  // that must not create one, such as describe(), tests the wizard pointer instead.
  VLWizardController& controller() {
    if (!wizard) {
      wizard = std::make_shared<VLWizardController>();
      wizard->setDelegate(environment);
    }
    return *wizard;
  }
};

WizardSession& session() {
  // Allocated once and never deleted, so no destructor of the session runs at exit while other
  // static objects are going away.
  static auto* s = new WizardSession;
  return *s;
}

nlohmann::json describePage(VLWizardViewController& page) {
  nlohmann::json entries = nlohmann::json::array();
  auto& popup = *page.itemPopUpButton();
  // The selected entry is marked with a star: with index 1 selected out of two, the list reads "
  // A", "* B".
  for (long i = 0; i < popup.numberOfItems(); ++i)
    entries.push_back((i == popup.indexOfSelectedItem() ? "* " : "  ") + popup.itemAtIndex(i)->title());
  // A hidden meter is reported as -1 bars, which keeps it apart from a visible one with 0 lit.
  auto meter = page.levelIndicator();
  auto shown = [](const std::shared_ptr<VLButton>& b) { return b->isHidden() ? std::string("hidden") : b->title(); };
  return {{"step", page.wizardType()},
          {"testState", page.testState()},
          {"inTesting", page.isInTesting()},
          {"broadcast", page.broadcastLabel()->stringValue()},
          {"media", page.mediaIndicator()->stringValue()},
          {"counter", page.countIndicator()->stringValue()},
          {"level", page.levelLabel()->isHidden() ? "hidden" : page.levelLabel()->stringValue()},
          {"buttons", {shown(page.otherBtn()), shown(page.noBtn()), shown(page.yesBtn())}},
          {"popup", entries},
          {"popupEnabled", page.itemPopUpButton()->isEnabled()},
          {"litBars", meter->isHidden() ? -1 : VLWizardLevelIndicator::geometry(416, meter->doubleValue()).lit},
          {"micLoop", {{"status", page.testMicStatus()}, {"recorded", page.testMicTime()}, {"played", page.playTime()}}}};
}

std::string hex(const NSColor& color) {
  char text[16];
  // The mask drops everything above the low 24 bits, and the padding keeps six digits: 0xFF00AB12
  // prints as #00AB12.
  std::snprintf(text, sizeof text, "#%06X", StarlingColor::hexARGB(color) & 0xFFFFFF);
  return text;
}

nlohmann::json describeResult(VLWizardResultViewController& page) {
  nlohmann::json rows = nlohmann::json::array();
  auto row = [&](const std::shared_ptr<VLLabel>& title, const std::shared_ptr<VLLabel>& label,
                 const std::shared_ptr<NSImageView>& state) {
    // A hidden title leaves out the whole row, so positions shift: without the camera, the speaker
    // row comes first.
    if (title->isHidden()) return;
    auto image = state->image();
    rows.push_back(title->stringValue() + " " + label->stringValue() + " [" + (image ? image->name() : "no icon") +
                   ", " + hex(label->textColor()) + " / " + hex(StarlingColor::darkColor(label->textColor())) + "]");
  };
  row(page.cameraTitle(), page.cameraLabel(), page.cameraState());
  row(page.speakerTitle(), page.speakerLabel(), page.speakerState());
  row(page.micTitle(), page.micLabel(), page.micState());
  return {{"verdict", page.mainTitle()->stringValue()},
          {"support", page.subTitle()->isHidden() ? std::string("hidden") : page.subTitle()->stringValue()},
          {"rows", rows}};
}

nlohmann::json describe() {
  auto& s = session();
  // Copied before the clear, so each "state" lists only the calls received since the previous one.
  nlohmann::json calls = s.environment->calls;
  s.environment->calls.clear();
  nlohmann::json state = {{"environment", calls}};
  // Reads the pointer rather than controller(), so asking for the state never creates a wizard.
  if (!s.wizard || !s.wizard->hasWindow()) {
    state["window"] = "none";
    return state;
  }
  auto& wizard = *s.wizard;
  auto& window = *wizard.window();
  auto tab = wizard.selectedTabIdentifier();
  // Coordinates are cut to whole numbers: a visible window at 100.7, 100 reads "shown at 100,100"
  // and then its title in quotes.
  state["window"] = (window.isVisible() ? "shown" : "hidden") + std::string(" at ") +
                    std::to_string(static_cast<int>(window.frame().origin.x)) + "," +
                    std::to_string(static_cast<int>(window.frame().origin.y)) + ", \"" + window.title() + "\"";
  state["tab"] = tab;
  // Only the test and result tabs get a "page" entry; for any other tab the answer stops at the
  // tab's name.
  if (tab == VLWizardController::kTestTab) state["page"] = describePage(*wizard.wizardViewController());
  if (tab == VLWizardController::kResultTab) state["page"] = describeResult(*wizard.wizardResultViewController());
  return state;
}

// The button of that title on the page shown.
std::shared_ptr<NSControl> buttonTitled(const std::shared_ptr<NSView>& view, const std::string& title) {
  // The script's title goes through localizedString before the comparison, so it is the lookup key
  // and not the translated text. The search is depth first, and a hidden button is passed over in
  // favour of a later match.
  if (auto button = std::dynamic_pointer_cast<VLButton>(view))
    if (!button->isHidden() && button->title() == localizedString(title)) return button;
  for (const auto& child : view->subviews())
    if (auto found = buttonTitled(child, title)) return found;
  return nullptr;
}

// What the back end reports, on the source the wizard listens to.
void report(const std::string& what, long value) {
  auto& wizard = session().controller();
  auto& router = VLRouterCenter::shared();
  bool service = wizard.activeBackendType() == 1;
  // Read once before posting, so every receiver of this report gets the same side even if an
  // earlier one moves the wizard on.
  bool mic = wizard.isTestingMic();
  // Negative values become 0, as the callbacks take an unsigned level: -5 is reported as 0.
  auto level = static_cast<std::uint32_t>(std::max(0L, value));
  if (service) {
    // Here "voice" tests the raw value, so any nonzero number counts as voice, and the tested side
    // selects the callback. "sound-ended" ignores the value.
    router.posterForProtocol<VLPSAudioStatusProtocol>().post([&](VLPSAudioStatusProtocol& t) {
      if (what == "voice") t.psMicRecordVoiceDetection(value != 0);
      if (what == "level") mic ? t.psMicAudioLevelChanged(level) : t.psSpeakerAudioLevelChanged(level);
      if (what == "sound-ended") mic ? t.psPlayRecordSeriallyStopped(1) : t.psPlayFileSeriallyStoppedSoundType(1, 15);
    });
    return;
  }
  // This source has one level callback, with the side passed as an argument, and "sound-ended" is
  // the same call for both sides. "voice" passes the clamped number on instead of a yes or no.
  router.posterForProtocol<IVLDeviceProtocol>().post([&](IVLDeviceProtocol& t) {
    if (what == "voice") t.onDeviceStatusChanged(16, level, 0);
    if (what == "level") t.onAudioLevelChanged(level, 0, mic);
    if (what == "sound-ended") t.onDeviceStatusChanged(0, 1, 0);
  });
}

// A missing value, a fraction or a quoted number counts as 0, so "voice" without a value reports
// no voice.
long number(const nlohmann::json& request) {
  return request.contains("value") && request["value"].is_number_integer() ? request["value"].get<long>() : 0;
}

std::string text(const nlohmann::json& request, const char* key) {
  return request.contains(key) && request[key].is_string() ? request[key].get<std::string>() : std::string();
}
}  // namespace

nlohmann::json VeltWizardRequest(const nlohmann::json& request) {
  auto& s = session();
  auto action = text(request, "action");
  if (action == "env") {
    auto key = text(request, "key");
    // "mic" and "speaker" are let through by name because they may not be in the map yet; any
    // other unknown key is refused, so a misspelt one cannot create a fact.
    if (!s.environment->facts.count(key) && key != "mic" && key != "speaker") return {{"error", "no such fact"}};
    // The value must be a JSON string: a bare 1 is stored as empty text and then reads as no.
    s.environment->facts[key] = text(request, "value");
    return {{key, s.environment->facts[key]}};
  }
  if (action == "state") return describe();
  // From here on every action creates the controller if there is none, even one that ends in an
  // error.
  auto& wizard = s.controller();
  if (action == "start") {
    wizard.startWizard(request.value("testMeeting", false));
  } else if (action == "start-audio") {
    wizard.startAudioWizard();
  } else if (action == "stop") {
    wizard.stopWizard();
  } else if (action == "video") {
    // The fact changes before the notification, so a wizard that asks isMyVideoTurnOn while
    // handling it gets the new answer.
    s.environment->facts["video"] = text(request, "value");
    wizard.onMyVideoStateDidChanged();
  } else if (action == "close") {
    if (!wizard.isVisible()) return {{"error", "the wizard is not shown"}};
    wizard.window()->clickCloseWidget();
  } else if (action == "click") {
    // With no visible wizard the tab name stays empty, no view is chosen, and the click ends in
    // the error below.
    auto item = wizard.isVisible() ? wizard.selectedTabIdentifier() : std::string();
    auto view = item == VLWizardController::kTestTab     ? wizard.wizardViewController()->view()
                : item == VLWizardController::kResultTab ? wizard.wizardResultViewController()->view()
                : item == VLWizardController::kAlertTab  ? wizard.wizardAlertViewController()->view()
                                                          : nullptr;
    auto button = view ? buttonTitled(view, text(request, "title")) : nullptr;
    if (!button) return {{"error", "no such button on the page shown"}};
    // The local shared pointer keeps the button alive through the click, even if its handler
    // replaces the page.
    button->performClick();
  } else if (action == "pick") {
    // The test check comes first, so the page is not touched unless a test is running. Unlike
    // "click", the title is passed on as given, without localizedString.
    if (!wizard.isInTesting() || !wizard.wizardViewController()->itemPopUpButton()->pickItemWithTitle(text(request, "title")))
      return {{"error", "no such enabled entry"}};
  } else if (action == "voice" || action == "level" || action == "sound-ended") {
    // Reports are refused outside a test, since report() takes the side from the test in progress.
    if (!wizard.isInTesting()) return {{"error", "no test is running"}};
    report(action, number(request));
  } else {
    return {{"error", "unknown wizard action"}};
  }
  // Says only that the action was passed on; its effect is read with a following "state".
  return {{"done", action}};
}
