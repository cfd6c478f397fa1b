/*
 * Plays the host of the device-test wizard so that a script can run it step by step. One session
 * holds a simulated environment, the page and its window: "env" sets the facts the environment
 * answers with, "start" builds the page on first use, and the remaining actions press buttons or
 * feed in sound levels while a test runs. The environment notes calls it receives, and "state"
 * hands them over and empties the list, so each answer covers only what happened since the one
 * before.
 */
#include "VeltWizardHook.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSMenuItem.h"
#include "AppKit/NSWindow.h"
#include "Foundation/RecordLimit.h"
#include "Setting/Wizard/VLWizardEnvironmentDelegate.h"
#include "Setting/Wizard/VLWizardLevelIndicator.h"
#include "Setting/Wizard/VLWizardViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLPopUpButton.h"

namespace {

// The host's side of the wizard as velt-host plays it: facts the script
// sets, and every call received.
class SimulatedWizardEnvironment : public VLWizardEnvironmentDelegate {
 public:
  // The switches are on only when their text is exactly "1"; "true" counts as off. No device names
  // are present at first, so getSystemDeviceName answers nullopt until "env" sets "mic" or
  // "speaker".
  std::map<std::string, std::string> facts{{"backend", "1"}, {"telephony", "1"}, {"e2e", "0"}, {"ready", "1"}};
  std::vector<std::string> calls;

  bool respondsToPreferredWizardMediaBackendType() const override { return true; }
  std::uint64_t preferredWizardMediaBackendType() override { return flag("backend") ? 1 : 0; }
  bool isCameraConnected() override { return note("isCameraConnected", true); }
  bool isMyVideoTurnOn() override { return note("isMyVideoTurnOn", true); }
  void unmuteMyVideo() override { note("unmuteMyVideo"); }
  void closeRelatedSettings() override { note("closeRelatedSettings"); }
  void addAudioTestFeatures() override { note("addAudioTestFeatures"); }
  void releaseAudioTestFeatures() override { note("releaseAudioTestFeatures"); }
  void updateOriginalSoundButton() override { note("updateOriginalSoundButton"); }
  NSPoint wizardWindowPositionForWindow(const std::shared_ptr<NSWindow>&) override {
    note("wizardWindowPositionForWindow:");
    return {100, 100};
  }
  void showAudioInfoWindowWithAvailablePhone() override { note("showAudioInfoWindowWithAvailablePhone"); }
  // Queries answered from the facts are not noted, so they do not crowd the recorded calls.
  bool isConfReady() override { return flag("ready"); }
  bool isE2EEncMeeting() override { return flag("e2e"); }
  bool isSupportTelephony() override { return flag("telephony"); }
  std::optional<std::string> getSystemDeviceName(int type) override {
    // Type 1 is the microphone; every other value is answered with the speaker.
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
  bool flag(const std::string& key) const {
    auto it = facts.find(key);
    return it != facts.end() && it->second == "1";
  }
  // Returns the answer it is given, so a query can be recorded and answered in one expression.
  bool note(const std::string& call, bool answer = true) {
    vl_recordBounded(calls, call);
    return answer;
  }
};

struct WizardSession {
  std::shared_ptr<SimulatedWizardEnvironment> environment = std::make_shared<SimulatedWizardEnvironment>();
  std::shared_ptr<VLWizardViewController> page;
  std::shared_ptr<NSWindow> window;
};

// The session is allocated once and never deleted, so no static destructor tears down the page and
// window at exit.
WizardSession& session() {
  static auto* s = new WizardSession;
  return *s;
}

nlohmann::json describe() {
  auto& s = session();
  nlohmann::json calls = s.environment->calls;
  // Cleared before the page is read, so a call set off by the reading below is kept for the next
  // answer instead of being lost.
  s.environment->calls.clear();
  if (!s.page) return {{"page", nullptr}, {"environment", calls}};
  auto& page = *s.page;
  nlohmann::json entries = nlohmann::json::array();
  auto& popup = *page.itemPopUpButton();
  // The selected entry is marked with "* " and the others are indented by two spaces to line up.
  for (long i = 0; i < popup.numberOfItems(); ++i)
    entries.push_back((i == popup.indexOfSelectedItem() ? "* " : "  ") + popup.itemAtIndex(i)->title());
  auto meter = page.levelIndicator();
  auto result = [](bool ok, const std::string& name) { return std::string(ok ? "YES" : "NO") + " \"" + name + "\""; };
  std::string camera, speaker, mic;
  // The names are filled in through the pointers, so these calls must come before the answer is
  // put together. A true result named "Desk Mic" is then shown as YES "Desk Mic".
  bool cameraOK = page.cameraResult(&camera), speakerOK = page.speakerResult(&speaker), micOK = page.micResult(&mic);
  auto shown = [](const std::shared_ptr<VLButton>& b) { return b->isHidden() ? std::string("hidden") : b->title(); };
  // A hidden meter gives -1 for "litBars", which keeps it apart from a visible meter with no bar
  // lit.
  return {{"step", page.wizardType()},
          {"testState", page.testState()},
          {"inTesting", page.isInTesting()},
          {"broadcast", page.broadcastLabel()->stringValue()},
          {"media", page.mediaIndicator()->stringValue()},
          {"counter", page.countIndicator()->stringValue()},
          {"level", page.levelLabel()->isHidden() ? "hidden" : page.levelLabel()->stringValue()},
          {"buttons", {shown(page.otherBtn()), shown(page.noBtn()), shown(page.yesBtn())}},
          {"popup", entries},
          {"popupEnabled", popup.isEnabled()},
          {"litBars", meter->isHidden() ? -1 : VLWizardLevelIndicator::geometry(416, meter->doubleValue()).lit},
          {"results", {"camera " + result(cameraOK, camera), "speaker " + result(speakerOK, speaker),
                       "microphone " + result(micOK, mic)}},
          {"micLoop", {{"status", page.testMicStatus()}, {"recorded", page.testMicTime()}, {"played", page.playTime()}}},
          {"environment", calls}};
}

// Until the wizard window exists, the page stands in a plain window of the host's own.
nlohmann::json start(bool audioOnly) {
  // The page and window are made by the first start and reused by later ones.
  auto& s = session();
  if (!s.page) {
    s.page = VLWizardViewController::create();
    s.page->setEnvDelegate(s.environment);
    // The block looks the session up instead of capturing the page; a shared pointer held by the
    // page's own block would keep the page alive for good. The window is tested because the block
    // is set before the window is made.
    s.page->setStopAndShowPhoneBlock([] {
      auto& s = session();
      s.page->stopWizard();
      if (s.window) s.window->close();
      s.environment->showAudioInfoWindowWithAvailablePhone();
    });
    // Goes into the same list as the environment's calls, which shows its order among them; the
    // parentheses set it apart from a method name.
    s.page->setEndTestBlock([] { vl_recordBounded(session().environment->calls, "(the run finished)"); });
    s.window = NSWindow::make(NSMakeRect(0, 0, 480, 310), 0);
    s.window->setContentView(s.page->view());
  }
  // Read again at each start, so a changed "backend" fact takes effect with the next start, not in
  // a running test.
  s.page->setMediaBackendType(s.environment->preferredWizardMediaBackendType());
  s.window->makeKeyAndOrderFront();
  if (audioOnly)
    s.page->startAudioWizard();
  else
    s.page->startWizard();
  // Set after the wizard has started, and again on every start, so it follows the page's label.
  s.window->setTitle(s.page->accessibilityLabel());
  return {{"done", "start"}};
}

// Anything but a whole number gives 0, including a missing value, a string or 3.5.
long number(const nlohmann::json& request) {
  return request.contains("value") && request["value"].is_number_integer() ? request["value"].get<long>() : 0;
}

std::string text(const nlohmann::json& request, const char* key) {
  return request.contains(key) && request[key].is_string() ? request[key].get<std::string>() : std::string();
}
}  // namespace

// "start", "env" and "state" work at any time, so facts can be set before the page exists. The
// other actions need a running test.
nlohmann::json VeltWizardRequest(const nlohmann::json& request) {
  auto& s = session();
  auto action = text(request, "action");
  if (action == "start") return start(request.value("audio", false));
  if (action == "env") {
    auto key = text(request, "key");
    if (key != "backend" && key != "mic" && key != "speaker" && key != "telephony" && key != "e2e" && key != "ready")
      return {{"error", "no such fact"}};
    // A missing or non-string value is stored as empty text, which turns a switch off. For a
    // device it means an empty name, not an absent one.
    s.environment->facts[key] = text(request, "value");
    return {{key, s.environment->facts[key]}};
  }
  if (action == "state") return describe();
  // Also guards the dereference below, since the page is null until the first start.
  if (!s.page || !s.page->isInTesting()) return {{"error", "no test is running"}};
  auto& page = *s.page;
  if (action == "yes") page.yesBtn()->performClick();
  else if (action == "no") page.noBtn()->performClick();
  else if (action == "phone") {
    // A hidden button is refused, so a script cannot press what a user could not see.
    if (page.otherBtn()->isHidden()) return {{"error", "the telephone button is hidden"}};
    page.otherBtn()->performClick();
  } else if (action == "pick") {
    if (!page.itemPopUpButton()->pickItemWithTitle(text(request, "title"))) return {{"error", "no such enabled entry"}};
  } else if (action == "voice") {
    page.micHasVoice(static_cast<int>(number(request)));
  } else if (action == "level") {
    // Negative levels are raised to 0 before the conversion; -5 would otherwise wrap to
    // 4294967291.
    auto level = static_cast<std::uint32_t>(std::max(0L, number(request)));
    // The same action feeds the microphone's meter during its step and the volume level in every
    // other step.
    if (page.testState() == VLWizardViewController::TestingMic)
      page.resetMicLevel(level);
    else
      page.resetVolumLevel(level);
  } else if (action == "sound-ended") {
    page.speakerPlayingFileEndCallback();
  } else {
    return {{"error", "unknown wizard action"}};
  }
  // Says only that the action was carried out; its effect is read with "state".
  return {{"done", action}};
}
