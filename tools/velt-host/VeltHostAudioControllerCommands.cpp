// velt-host commands around the Audio page's controller: what a click on the
// page made it do, its personal-voice panel, its flags, and the host's
// meeting and policy events. The component answer it gets is the download
// commands' `component`.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/AudioHostControls.h"
#include "App/HostEventProtocols.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Egret/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostAlertCommands.h"
#include "VeltHostAudio.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostAudioPageHooks.h"
#include "ps/Controls.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostAudioPageHooks& audioPage() { return VeltHostProcess::hooks().area<IVeltHostAudioPageHooks>(); }

// YES, having printed the refusal, for an act or read refused.
template <class T>
bool printRefusal(const velt_testing::Result<T>& answer) {
  if (answer) return false;
  out() << "  " << answer.refusal() << "\n";
  return true;
}

void printList(const char* title, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  out() << "  " << title << ":\n";
  for (const auto& l : lines) out() << "    " << l << "\n";
}

std::vector<std::string> startingWith(const std::vector<std::string>& calls, std::initializer_list<const char*> names) {
  std::vector<std::string> kept;
  for (const auto& c : calls)
    for (const char* name : names)
      if (c.rfind(name, 0) == 0) kept.push_back(c);
  return kept;
}

const std::initializer_list<const char*> kWrites = {"SetNoiseSuppressMode",
                                                    "SetBgNoiseSuppress",
                                                    "SetMicMode",
                                                    "DeletePersonalizedAudioSignature",
                                                    "SetNeedSmartRecognitionPopup",
                                                    "SetFirstTimeFlag",
                                                    "ClearFirstTimeFlag",
                                                    "SetFirstTimeUsePersonalVoiceIsolation"};

void printText(const char* name, const std::optional<velt_testing::AlertText>& text) {
  if (!text) return;
  out() << "  " << name << ": " << text->text << " (" << text->font << ", " << text->color << ")\n";
}

std::string dialogShown(const velt_testing::AudioDialogsShown& shown) {
  using velt_testing::AudioDialogKind;
  if (shown.dialog == AudioDialogKind::None) return "none";
  std::string dialog = shown.dialog == AudioDialogKind::InputChannels ? "input channels" : "voice print";
  return dialog + " on " +
         (shown.place == velt_testing::AudioDialogPlace::FloatingPanel ? "the floating panel" : "the Settings window");
}

const char* placeOf(velt_testing::AlertPlace place) {
  switch (place) {
    case velt_testing::AlertPlace::SettingsWindow:
      return "the Settings window";
    case velt_testing::AlertPlace::SettingsWindowDialog:
      return "the Settings window's dialog";
    case velt_testing::AlertPlace::OwnCentred:
      break;
  }
  return "its own, centred";
}

}  // namespace

void velt_host::startAudioRecords() {
  CAudioPanelDataModel::GetInstance()->clearCallsForTesting();
  ps_controls::clearEvents();
  egret_controls::clearCalls();
  app_controls::clearAudioHostRecords();
  VLXProcEventBus::toPTBus()->setRecordingPublishedForTesting(false);  // forgets the last command's
  VLXProcEventBus::toPTBus()->setRecordingPublishedForTesting(true);
}

bool velt_host::printAudioRecords() {
  NSRunLoop::mainRunLoop().runUntilIdle();
  printList("data model", CAudioPanelDataModel::GetInstance()->callsForTesting());
  printList("settings service", startingWith(ps_controls::events(), kWrites));
  printList("meeting", startingWith(egret_controls::calls(), kWrites));
  printList("calling module and headset", app_controls::callingModuleCalls());
  std::vector<std::string> bus;
  for (const auto& p : VLXProcEventBus::toPTBus()->publishedForTesting())
    bus.push_back(p.path + (p.payload.is_null() ? "" : " " + p.payload.dump()));
  printList("to the main process", bus);
  auto shown = audioPage().shown();
  if (printRefusal(shown)) return true;
  out() << "  dialog: " << dialogShown(shown.value()) << "\n";
  if (shown.value().alert) out() << "  alert: " << *shown.value().alert << "\n";
  return true;
}

namespace {

bool printAudioAlert() {
  auto alert = audioPage().alert();
  if (!alert) return false;
  printText("message", alert->message);
  printText("information", alert->information);
  for (const auto& b : alert->buttons) out() << "  [" << b << "]\n";
  out() << "  on " << placeOf(alert->on) << "\n";
  return true;
}

// An empty title presses Escape.
bool answerAudioAlert(const std::string& title) {
  if (!audioPage().alert()) return false;
  velt_host::startAudioRecords();
  if (!VeltHostProcess::sendable(title)) return true;
  if (printRefusal(title.empty() ? audioPage().escapeAlert() : audioPage().answerAlert(title))) return true;
  velt_host::printAudioRecords();
  return true;
}

VeltHostCommandList commands() {
  return {
      {"audio-flags",
       {"audio-flags [name=0|1 ...]",
        "sets and prints the personal-voice flags: unified, offered, agreed-sr, agreed, ftu, isolation",
        [](auto& a) {
          std::optional<bool> agreed;
          for (const auto& word : a) {
            auto eq = word.find('=');
            if (eq == std::string::npos) return false;
            auto name = word.substr(0, eq), value = word.substr(eq + 1);
            if (value != "0" && value != "1") return false;
            int on = value == "1";
            if (name == "unified")
              ps_controls::setAnswer("IsUnifiedAudioSettings", on);
            else if (name == "offered")
              ps_controls::setAnswer("IsShowSmartRecognitionForVoiceEnabled", on),
                  egret_controls::setAnswer("IsShowSmartRecognitionForVoice", on);
            else if (name == "agreed-sr")
              ps_controls::setAnswer("IsUserAcceptedSmartRecognitionVoicePopup", on),
                  egret_controls::setAnswer("IsUserAcceptedSmartRecognitionVoicePopup", on);
            else if (name == "ftu")
              ps_controls::setAnswer("IsFTUPersonalizedVoiceIsolation", on),
                  egret_controls::setAnswer("IsFTUPersonalizedVoiceIsolation", on);
            else if (name == "isolation")
              ps_controls::setAnswer("IsPersonalizedAudioIsolationEnabled", on),
                  egret_controls::setAnswer("IsPersonalizedAudioIsolationDisabled", !on);
            else if (name == "agreed")
              agreed = on == 1;
            else
              return false;
          }
          auto flags = audioPage().flags(agreed);
          if (printRefusal(flags)) return false;
          const auto& f = flags.value();
          nlohmann::json fields = {{"unified", f.unified},
                                   {"smartRecognitionOffered", f.smartRecognitionOffered},
                                   {"smartRecognitionAgreed", f.smartRecognitionAgreed},
                                   {"disclaimerAgreed", f.disclaimerAgreed},
                                   {"firstTimeUse", f.firstTimeUse},
                                   {"inMeeting", f.inMeeting}};
          for (const auto& [key, value] : fields.items()) out() << "  " << key << ": " << value.dump() << "\n";
          return true;
        }}},
      {"call-status",
       {"call-status <n>", "the host reports the call status (2 in a meeting, 0 ended)",
        [](auto& a) {
          long status;
          if (a.size() != 1 || !velt_host::toInt(a[0], status)) return false;
          velt_host::startAudioRecords();
          VLRouterCenter::shared().posterForProtocol<VLMeetingProtocol>().post(
              [status](auto& t) { t.onCallStatusChange(status); });
          return velt_host::printAudioRecords();
        }}},
      {"audio-policy",
       {"audio-policy <id>", "the host reports a changed policy",
        [](auto& a) {
          long id;
          if (a.size() != 1 || !velt_host::toInt(a[0], id)) return false;
          velt_host::startAudioRecords();
          VLRouterCenter::shared().posterForProtocol<VLPTPolicyUpdateProtocol>().post(
              [id](auto& t) { t.policyUpdate(static_cast<int>(id)); });
          return velt_host::printAudioRecords();
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(500, commands());

// The controller's personal-voice alert comes first.
const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(
    100, {[] { return VeltHostPartActedOrNone(printAudioAlert()); },
          [](const std::string& title) { return VeltHostPartActedOrNone(answerAudioAlert(title)); },
          [] { return VeltHostPartActedOrNone(answerAudioAlert("")); }});

}  // namespace
