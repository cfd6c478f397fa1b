// velt-host commands that play the host of the test wizard: start and stop
// it, report the user's video, click and pick as its user, report voice,
// levels and sound ends as its back end would, set the host's facts and the
// device access, and print the window, the page shown and what the meeting
// received.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "Starling/AVCaptureDevice+VLAuthorization.h"
#include "Starling/Controls.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostWizardHooks.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostWizardHooks& wizard() { return VeltHostProcess::hooks().area<IVeltHostWizardHooks>(); }

// Prints one answer and gives the command's own result: an "error" key prints its text alone and
// answers false, so callers can return print(...) directly. The json type keeps its keys sorted,
// so lines come out in alphabetical order, not in the order the fields were built. An empty array
// under "rows" prints "rows: none".
bool print(const nlohmann::json& answer) {
  if (answer.contains("error")) {
    out() << "  " << answer["error"].get<std::string>() << "\n";
    return false;
  }
  for (const auto& [key, value] : answer.items()) {
    if (!value.is_array()) {
      // Strings are taken out with get because dump would print them with quotes and escapes.
      out() << "  " << key << ": " << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
      continue;
    }
    out() << "  " << key << ":" << (value.empty() ? " none" : "") << "\n";
    for (const auto& line : value)
      out() << "    " << (line.is_string() ? line.get<std::string>() : line.dump()) << "\n";
  }
  return true;
}

// What the meeting received from the wizard: the result report and the end mark.
void printMeeting() {
  // Only the calls with these two prefixes are printed, but the whole record is cleared, so other
  // recorded calls are dropped too and the next command shows only what came after this one.
  std::vector<std::string> received;
  for (const auto& call : egret_controls::calls())
    if (call.rfind("ReportTestResult", 0) == 0 || call.rfind("SetEndTestIsTestMeeting", 0) == 0)
      received.push_back(call);
  egret_controls::clearCalls();
  out() << "  meeting:" << (received.empty() ? " nothing" : "") << "\n";
  for (const auto& call : received) out() << "    " << call << "\n";
}

nlohmann::json printed(const velt_testing::WizardTestPage& page) {
  return {{"step", page.step},
          {"testState", page.testState},
          {"inTesting", page.inTesting},
          {"broadcast", page.broadcast},
          {"media", page.media},
          {"counter", page.counter},
          {"level", page.level},
          {"buttons", page.buttons},
          {"popup", page.popup},
          {"popupEnabled", page.popupEnabled},
          {"litBars", page.litBars},
          {"micLoop", {{"status", page.micStatus}, {"recorded", page.micRecorded}, {"played", page.micPlayed}}}};
}

nlohmann::json printed(const velt_testing::WizardResultPage& page) {
  return {{"verdict", page.verdict}, {"support", page.support}, {"rows", page.rows}};
}

// The window and the host calls received; the page shown is printed after them.
nlohmann::json printed(const VeltHostWizardState& state) {
  // This local hides the out() stream function inside the body.
  nlohmann::json out = {{"environment", state.environment}};
  if (!state.hasWindow) {
    out["window"] = "none";
    return out;
  }
  out["window"] = state.window;
  out["tab"] = state.tab;
  return out;
}

// Answers true when the act was refused, after printing why; an accepted act prints nothing here.
bool refused(const velt_testing::Result<>& answer) {
  if (answer) return false;
  print({{"error", answer.refusal()}});
  return true;
}

// The wizard's state after what the command set off has run on the main loop.
bool act(const std::function<velt_testing::Result<>()>& what) {
  // The main loop runs before anything is read, since the act may have queued work that changes
  // the page; reading first would print the state from before it. The loop runs for a refused act
  // as well, but then the meeting's calls are neither printed nor cleared and show up with the
  // next accepted act.
  auto answer = what();
  NSRunLoop::mainRunLoop().runUntilIdle();
  if (refused(answer)) return false;
  auto state = wizard().state();
  print(printed(state));
  if (state.test) print(printed(*state.test));
  if (state.result) print(printed(*state.result));
  printMeeting();
  return true;
}

// Joins the words from an index on with single spaces. Unlike velt_host::joinedName it leaves
// double quotes in the text, so a title is given without them.
std::string rest(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

bool access(const std::string& device, const std::string& status) {
  // An unknown device leaves the type null and the command fails before any status is touched.
  const char* type = device == "camera" ? AVMediaTypeVideo : device == "mic" ? AVMediaTypeAudio : nullptr;
  if (!type) return false;
  if (status == "undetermined") {
    // Only sets the status: no request is answered, and the command succeeds without printing.
    starling_controls::setAuthorizationStatus(type, AVAuthorizationStatusNotDetermined);
  } else if (status == "denied" || status == "granted") {
    // A request the page made is the user's to answer; the answer comes on another thread.
    auto answered = starling_controls::answerAccessRequests(type, status == "granted");
    out() << "  answered " << answered << " request" << (answered == 1 ? "" : "s") << "\n";
    // Lets main-loop work set off by the answers run before the environment is read for printing.
    NSRunLoop::mainRunLoop().runUntilIdle();
    return print({{"environment", wizard().state().environment}});
  } else {
    return false;
  }
  return true;
}

VeltHostCommandList commands() {
  return {{"wizard",
           {"wizard <start [test-meeting]|start-audio|stop|video on|off|click TITLE|close|yes|no|phone|pick TITLE|"
            "voice 1|0|level N|sound-ended|env KEY VALUE|access camera|mic STATUS|state>",
            "the host drives the test wizard; its user clicks and picks; its back end reports", [](auto& a) {
              if (a.empty()) return false;
              const auto& what = a[0];
              auto& hooks = wizard();
              // Handled ahead of the single-word commands because it may have a second word. A
              // second word other than test-meeting is ignored and gives a plain start.
              if (what == "start") return act([&] { return hooks.start(a.size() > 1 && a[1] == "test-meeting"); });
              // These take no arguments: "stop now" skips the block, matches nothing below and
              // ends at the final return false.
              if (a.size() == 1) {
                if (what == "start-audio") return act([&] { return hooks.startAudio(); });
                if (what == "stop") return act([&] { return hooks.stop(); });
                if (what == "close") return act([&] { return hooks.close(); });
                if (what == "sound-ended")
                  return act([&] { return hooks.report(VeltHostWizardReport::SoundEnded, 0); });
                // The state read here is discarded; the act only reports success, and act() itself
                // then reads and prints the state.
                if (what == "state") return act([&] { return hooks.state(), velt_testing::Result<>::done(); });
              }
              // The test page's own buttons by their role.
              if (what == "yes" || what == "no" || what == "phone") {
                auto state = hooks.state();
                if (!state.test) return print({{"error", "no test page is shown"}});
                // The page's buttons are ordered phone, no, yes, at 0, 1 and 2. The title is read
                // from the page at that moment, so the command works whatever the button says. It
                // refers into the local state, which outlives the click because act() runs the
                // lambda before returning.
                const auto& title = state.test->buttons[what == "phone" ? 0 : what == "no" ? 1 : 2];
                return act([&] { return hooks.click(title); });
              }
              if ((what == "click" || what == "pick") && a.size() > 1) {
                auto title = rest(a, 1);
                // The whole joined title is checked before the hook sees it, and a title that
                // fails refuses the command without a message.
                if (!VeltHostProcess::sendable(title)) return false;
                return act([&] { return what == "click" ? hooks.click(title) : hooks.pick(title); });
              }
              if (what == "video" && a.size() == 2 && (a[1] == "on" || a[1] == "off"))
                return act([&] { return hooks.setVideo(a[1] == "on"); });
              long value = 0;
              // A word that is not a whole number fails the condition, matches none of the later
              // commands and so refuses the command.
              if ((what == "voice" || what == "level") && a.size() == 2 && velt_host::toInt(a[1], value))
                return act([&] {
                  return hooks.report(what == "voice" ? VeltHostWizardReport::Voice : VeltHostWizardReport::Level,
                                      value);
                });
              // The meeting's own facts: its conference interfaces and its support address.
              if (what == "env" && a.size() == 3 && a[1] == "meeting" && (a[2] == "1" || a[2] == "0")) {
                egret_controls::setMeetingPresent(a[2] == "1");
                return print({{"meeting", a[2]}});
              }
              if (what == "env" && a.size() == 3 && a[1] == "support") {
                egret_controls::setSupportLink(a[2]);
                return print({{"support", a[2]}});
              }
              if (what == "env" && a.size() >= 3) {
                // The value may have several words, so everything after the key is joined; this
                // string hides the number declared above.
                auto value = rest(a, 2);
                if (!VeltHostProcess::sendable(a[1]) || !VeltHostProcess::sendable(value)) return false;
                auto answer = hooks.setEnvironment(a[1], value);
                if (!answer) return print({{"error", answer.refusal()}});
                // Prints the value the hook answered, not the one typed.
                return print({{a[1], answer.value()}});
              }
              if (what == "access" && a.size() == 3) return access(a[1], a[2]);
              return false;
            }}}};
}

// Registers the command during static initialisation; the hooks are first reached when the command
// runs.
const bool kRegistered = VeltHostRegisterCommands(1100, commands());

}  // namespace
