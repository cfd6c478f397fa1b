// velt-host commands that run the wizard's test page: start a run, answer
// and pick as its user, report voice, levels and sound ends as the media
// would, set the host's facts and the device access, and print the page.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/NSRunLoop.h"
#include "Starling/AVCaptureDevice+VLAuthorization.h"
#include "Starling/Controls.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

nlohmann::json ask(nlohmann::json request) {
  request["op"] = "wizard";
  return nlohmann::json::parse(VeltHostProcess::module().settingsService(request.dump().c_str()));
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

// The page's state after what the command set off has run on the main loop.
bool act(nlohmann::json request) {
  auto answer = ask(std::move(request));
  NSRunLoop::mainRunLoop().runUntilIdle();
  if (answer.contains("error")) return print(answer);
  return print(ask({{"action", "state"}}));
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

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::wizardCommands() {
  return {{"wizard",
           {"wizard <start [audio]|yes|no|phone|pick TITLE|voice 1|0|level N|sound-ended|env KEY VALUE|"
            "access camera|mic STATUS|state>",
            "runs the test wizard's page: the user's answers and picks, what the media and the host report",
            [](auto& a) {
              if (a.empty()) return false;
              const auto& what = a[0];
              if (what == "start") return act({{"action", "start"}, {"audio", a.size() > 1 && a[1] == "audio"}});
              if (what == "yes" || what == "no" || what == "phone" || what == "sound-ended" || what == "state")
                return a.size() == 1 && act({{"action", what}});
              if (what == "pick" && a.size() > 1) return act({{"action", "pick"}, {"title", rest(a, 1)}});
              long value = 0;
              if ((what == "voice" || what == "level") && a.size() == 2 && toInt(a[1], value))
                return act({{"action", what}, {"value", value}});
              if (what == "env" && a.size() >= 3)
                return print(ask({{"action", "env"}, {"key", a[1]}, {"value", rest(a, 2)}}));
              if (what == "access" && a.size() == 3) return access(a[1], a[2]);
              return false;
            }}}};
}
