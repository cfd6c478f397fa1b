// The test wizard's hooks: the host's side played here, its user's side
// through the wizard's test API.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/HostEventProtocols.h"
#include "AppKit/NSWindow.h"
#include "Foundation/RecordLimit.h"
#include "IVeltHostWizardHooks.h"
#include "Setting/Wizard/VLWizardController.h"
#include "Setting/Wizard/VLWizardEnvironmentDelegate.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostHooksRegistry.h"
#include "testing/Wizard/WizardPageTestApi.h"

namespace {

using velt_testing::Result;
using velt_testing::WizardPageTestApi;
using Act = IVeltHostWizardHooks::Act;

// The host's side of the wizard as velt-host plays it: facts the script
// sets, and every call received.
class SimulatedWizardEnvironment : public VLWizardEnvironmentDelegate {
 public:
  // "mic" and "speaker" are absent at first, so those devices have no name until the script sets
  // one. For the yes/no facts, "1" alone means yes.
  std::map<std::string, std::string> facts{{"backend", "1"}, {"telephony", "1"}, {"e2e", "0"},
                                           {"ready", "1"},   {"camera", "1"},    {"video", "1"}};
  std::vector<std::string> calls;

  // "none": the host does not answer the question.
  bool respondsToPreferredWizardMediaBackendType() const override { return facts.at("backend") != "none"; }
  // "none" also gives 0 here; the method above is what tells the wizard that the question goes
  // unanswered.
  std::uint64_t preferredWizardMediaBackendType() override { return flag("backend") ? 1 : 0; }
  // Recorded questions pass their answer through note(), which logs the call and returns the
  // answer in one expression.
  bool isCameraConnected() override { return note("isCameraConnected", flag("camera")); }
  bool isMyVideoTurnOn() override { return note("isMyVideoTurnOn", flag("video")); }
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
  // These three read the facts without recording a call, so they don't show up in the list that
  // state() reports.
  bool isConfReady() override { return flag("ready"); }
  bool isE2EEncMeeting() override { return flag("e2e"); }
  bool isSupportTelephony() override { return flag("telephony"); }
  std::optional<std::string> getSystemDeviceName(int type) override {
    // Type 1 is the microphone; any other type is looked up as the speaker.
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
  // The default answer serves the void callbacks, which ignore it.
  bool note(const std::string& call, bool answer = true) {
    vl_recordBounded(calls, call);
    return answer;
  }
};

// The host's wizard: created once, with the host's environment as delegate.
struct WizardSession {
  // Exists before the wizard does, so facts can be set and calls read without creating a
  // controller.
  std::shared_ptr<SimulatedWizardEnvironment> environment = std::make_shared<SimulatedWizardEnvironment>();
  std::shared_ptr<VLWizardController> wizard;
  VLWizardController& controller() {
    // The delegate is set before the new controller is handed out, so no caller gets one without
    // its environment. Until then wizard is null, which state() relies on.
    if (!wizard) {
      wizard = std::make_shared<VLWizardController>();
      wizard->setDelegate(environment);
    }
    return *wizard;
  }
};

WizardSession& session() {
  // Created on first use and not deleted, so the wizard isn't torn down during static destruction
  // at exit.
  static auto* s = new WizardSession;
  return *s;
}

// What the back end reports, on the source the wizard listens to.
void postReport(VeltHostWizardReport what, long value) {
  using enum VeltHostWizardReport;
  auto& wizard = session().controller();
  auto& router = VLRouterCenter::shared();
  // The active back end decides which protocol carries the report: type 1 uses
  // VLPSAudioStatusProtocol, any other IVLDeviceProtocol. The early return keeps a report from
  // going out on both.
  bool service = wizard.activeBackendType() == 1;
  // Read once before posting, so every target gets the same kind of report even if handling it
  // changes what the wizard is testing.
  bool mic = wizard.isTestingMic();
  // Negative values become 0 before the unsigned cast: -3 is sent as 0, not as a huge level.
  auto level = static_cast<std::uint32_t>(std::max(0L, value));
  if (service) {
    router.posterForProtocol<VLPSAudioStatusProtocol>().post([&](VLPSAudioStatusProtocol& t) {
      // Voice is reduced to yes or no here, while the other protocol below gets the number.
      // SoundEnded ignores the value on both.
      if (what == Voice) t.psMicRecordVoiceDetection(value != 0);
      if (what == Level) mic ? t.psMicAudioLevelChanged(level) : t.psSpeakerAudioLevelChanged(level);
      if (what == SoundEnded) mic ? t.psPlayRecordSeriallyStopped(1) : t.psPlayFileSeriallyStoppedSoundType(1, 15);
    });
    return;
  }
  // For example, Level with 40 during a microphone test arrives as onAudioLevelChanged(40, 0,
  // true), and Voice with 1 as onDeviceStatusChanged(16, 1, 0).
  router.posterForProtocol<IVLDeviceProtocol>().post([&](IVLDeviceProtocol& t) {
    if (what == Voice) t.onDeviceStatusChanged(16, level, 0);
    if (what == Level) t.onAudioLevelChanged(level, 0, mic);
    if (what == SoundEnded) t.onDeviceStatusChanged(0, 1, 0);
  });
}

// Plays both sides against the one shared session. Methods other than setEnvironment and state go
// through controller(), so the first of them to run creates the wizard.
class WizardHooks final : public IVeltHostWizardHooks {
 public:
  Result<std::string> setEnvironment(const std::string& key, const std::string& value) override {
    auto& facts = session().environment->facts;
    // The two device names are let through by hand because they aren't in the map until first set.
    // Any other unknown key is refused, which keeps a misspelt fact from being stored.
    if (!facts.count(key) && key != "mic" && key != "speaker") return Result<std::string>::refused("no such fact");
    facts[key] = value;
    return facts[key];
  }

  VeltHostWizardState state() override {
    auto& s = session();
    VeltHostWizardState out;
    // Handing over the calls empties the log, so each recorded call is reported once. The clear is
    // needed because a moved-from vector has unspecified contents.
    out.environment = std::move(s.environment->calls);
    s.environment->calls.clear();
    // Tests the pointer instead of calling controller(), so asking for the state doesn't create a
    // wizard. The assignment covers just the base part, leaving the environment calls set above in
    // place.
    if (s.wizard) static_cast<velt_testing::WizardState&>(out) = WizardPageTestApi(*s.wizard).state();
    return out;
  }

  Act start(bool testMeeting) override {
    return done([&](VLWizardController& w) { w.startWizard(testMeeting); });
  }
  Act startAudio() override {
    return done([](VLWizardController& w) { w.startAudioWizard(); });
  }
  Act stop() override {
    return done([](VLWizardController& w) { w.stopWizard(); });
  }

  Act setVideo(bool on) override {
    auto& s = session();
    auto& wizard = s.controller();
    // The fact must change before the wizard is told, so that a wizard asking isMyVideoTurnOn in
    // response gets the new value.
    s.environment->facts["video"] = on ? "1" : "0";
    wizard.onMyVideoStateDidChanged();
    return Act::done();
  }

  Act close() override { return page().close(); }
  Act click(const std::string& title) override { return page().click(title); }
  Act pick(const std::string& title) override { return page().pick(title); }

  Act report(VeltHostWizardReport what, long value) override {
    // A report makes sense only during a test, as the kind of test decides how it is sent.
    if (!session().controller().isInTesting()) return Act::refused("no test is running");
    postReport(what, value);
    return Act::done();
  }

 private:
  // Runs the act at once and answers done; the controller's methods give no refusal that could be
  // passed on here.
  template <class F>
  static Act done(F what) {
    what(session().controller());
    return Act::done();
  }
  // A fresh page API is made for each act, bound to the session's one controller.
  static WizardPageTestApi page() { return WizardPageTestApi(session().controller()); }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostWizardHooks>(std::make_unique<WizardHooks>());

}  // namespace
