// velt-host commands that play the host of the test wizard: start and stop
// it, report the user's video, click and pick as its user, report voice,
// levels and sound ends as its back end would, set the host's facts and the
// device access, and print the window, the page shown and what the meeting
// received.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "Starling/AVCaptureDevice+VLAuthorization.h"
#include "Starling/Controls.h"
#include "VeltHostCommand.h"
#include "VeltHostLegacyHooks.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

nlohmann::json ask(nlohmann::json request) {
  request["op"] = "wizard";
  return VeltHostProcess::ask(VeltHostLegacyHooks().settingsService, request);
}

bool print(const nlohmann::json& answer) {
  if (answer.contains("error")) {
    out() << "  " << answer["error"].get<std::string>() << "\n";
    return false;
  }
  for (const auto& [key, value] : answer.items()) {
    if (!value.is_array()) {
      out() << "  " << key << ": " << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
      continue;
    }
    out() << "  " << key << ":" << (value.empty() ? " none" : "") << "\n";
    for (const auto& line : value) out() << "    " << (line.is_string() ? line.get<std::string>() : line.dump()) << "\n";
  }
  return true;
}

// What the meeting received from the wizard: the result report and the end mark.
void printMeeting() {
  std::vector<std::string> received;
  for (const auto& call : egret_controls::calls())
    if (call.rfind("ReportTestResult", 0) == 0 || call.rfind("SetEndTestIsTestMeeting", 0) == 0) received.push_back(call);
  egret_controls::clearCalls();
  out() << "  meeting:" << (received.empty() ? " nothing" : "") << "\n";
  for (const auto& call : received) out() << "    " << call << "\n";
}

// The wizard's state after what the command set off has run on the main loop.
bool act(nlohmann::json request) {
  auto answer = ask(std::move(request));
  NSRunLoop::mainRunLoop().runUntilIdle();
  if (answer.contains("error")) return print(answer);
  auto state = ask({{"action", "state"}});
  nlohmann::json page = state.contains("page") ? state["page"] : nlohmann::json();
  state.erase("page");
  print(state);
  if (page.is_object()) print(page);
  printMeeting();
  return true;
}

std::string rest(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

bool access(const std::string& device, const std::string& status) {
  const char* type = device == "camera" ? AVMediaTypeVideo : device == "mic" ? AVMediaTypeAudio : nullptr;
  if (!type) return false;
  if (status == "undetermined") {
    starling_controls::setAuthorizationStatus(type, AVAuthorizationStatusNotDetermined);
  } else if (status == "denied" || status == "granted") {
    // A request the page made is the user's to answer; the answer comes on another thread.
    auto answered = starling_controls::answerAccessRequests(type, status == "granted");
    out() << "  answered " << answered << " request" << (answered == 1 ? "" : "s") << "\n";
    NSRunLoop::mainRunLoop().runUntilIdle();
    return print({{"environment", ask({{"action", "state"}})["environment"]}});
  } else {
    return false;
  }
  return true;
}

VeltHostCommandList commands() {
  return {{"wizard",
           {"wizard <start [test-meeting]|start-audio|stop|video on|off|click TITLE|close|yes|no|phone|pick TITLE|"
            "voice 1|0|level N|sound-ended|env KEY VALUE|access camera|mic STATUS|state>",
            "the host drives the test wizard; its user clicks and picks; its back end reports",
            [](auto& a) {
              if (a.empty()) return false;
              const auto& what = a[0];
              if (what == "start") return act({{"action", "start"}, {"testMeeting", a.size() > 1 && a[1] == "test-meeting"}});
              if (what == "start-audio" || what == "stop" || what == "close" || what == "sound-ended" || what == "state")
                return a.size() == 1 && act({{"action", what}});
              // The test page's own buttons by their role.
              if (what == "yes" || what == "no" || what == "phone") {
                auto state = ask({{"action", "state"}});
                if (!state.contains("page") || !state["page"].contains("buttons")) return print({{"error", "no test page is shown"}});
                const auto& buttons = state["page"]["buttons"];
                return act({{"action", "click"}, {"title", buttons[what == "phone" ? 0 : what == "no" ? 1 : 2]}});
              }
              if ((what == "click" || what == "pick") && a.size() > 1) return act({{"action", what}, {"title", rest(a, 1)}});
              if (what == "video" && a.size() == 2 && (a[1] == "on" || a[1] == "off"))
                return act({{"action", "video"}, {"value", a[1] == "on" ? "1" : "0"}});
              long value = 0;
              if ((what == "voice" || what == "level") && a.size() == 2 && velt_host::toInt(a[1], value))
                return act({{"action", what}, {"value", value}});
              // The meeting's own facts: its conference interfaces and its support address.
              if (what == "env" && a.size() == 3 && a[1] == "meeting" && (a[2] == "1" || a[2] == "0")) {
                egret_controls::setMeetingPresent(a[2] == "1");
                return print({{"meeting", a[2]}});
              }
              if (what == "env" && a.size() == 3 && a[1] == "support") {
                egret_controls::setSupportLink(a[2]);
                return print({{"support", a[2]}});
              }
              if (what == "env" && a.size() >= 3)
                return print(ask({{"action", "env"}, {"key", a[1]}, {"value", rest(a, 2)}}));
              if (what == "access" && a.size() == 3) return access(a[1], a[2]);
              return false;
            }}}};
}

const bool kRegistered = VeltHostRegisterCommands(1100, commands());

}  // namespace
