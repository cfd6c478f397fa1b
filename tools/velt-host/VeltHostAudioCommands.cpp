// velt-host commands that work the Audio page's devices and noise suppression
// through the settings service, as its user would, and plug and unplug
// devices on the simulated service.

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "VeltHostProcess.h"
#include "VeltHostScript.h"
#include "ps/Controls.h"
#include "ps/PSTypes.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

nlohmann::json ask(const nlohmann::json& request) {
  return nlohmann::json::parse(VeltHostProcess::module().settingsService(request.dump().c_str()));
}

std::string joined(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

// One line per device, Same as System first for microphones, the selected one marked.
bool printDevices(const char* op) {
  auto devices = ask({{"op", op}});
  if (devices.empty()) out() << "  none\n";
  for (const auto& d : devices) {
    out() << "  " << (d["selected"].get<bool>() ? "* " : "  ") << d["name"].get<std::string>();
    if (!d["sameAsSystem"].get<bool>()) out() << " [" << d["id"].get<std::string>() << "]";
    out() << "\n";
  }
  return true;
}

bool printAnswer(const nlohmann::json& answer) {
  if (answer.contains("error")) {
    out() << "  " << answer["error"].get<std::string>() << "\n";
    return false;
  }
  for (const auto& [key, value] : answer.items()) out() << "  " << key << ": " << value.dump() << "\n";
  return true;
}

// What the Audio page heard since the last command, after the service thread ran.
bool printHeard() {
  ps_controls::drainServiceThread();
  return printAnswer(ask({{"op", "heard"}}));
}

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::audioCommands() {
  return {
      {"mics", {"mics", "lists the microphones the Audio page offers (Same as System first)", [](auto& a) {
                  return a.empty() && printDevices("microphones");
                }}},
      {"speakers", {"speakers", "lists the speakers the Audio page offers", [](auto& a) {
                      return a.empty() && printDevices("speakers");
                    }}},
      {"pick-mic", {"pick-mic <id|same>", "picks a microphone on the Audio page", [](auto& a) {
                      if (a.size() != 1) return false;
                      bool ok = printAnswer(ask({{"op", "pick-microphone"}, {"id", a[0] == "same" ? "" : a[0]}}));
                      return printHeard() && ok;
                    }}},
      {"pick-speaker", {"pick-speaker <id>", "picks a speaker on the Audio page", [](auto& a) {
                          if (a.size() != 1) return false;
                          bool ok = printAnswer(ask({{"op", "pick-speaker"}, {"id", a[0]}}));
                          return printHeard() && ok;
                        }}},
      {"plug-mic", {"plug-mic <id> <name>", "plugs a microphone into the simulated machine", [](auto& a) {
                      if (a.size() < 2) return false;
                      ps_controls::plugAudioDevice({a[0], joined(a, 1), "", 0}, true);
                      return printHeard();
                    }}},
      {"unplug-mic", {"unplug-mic <id>", "unplugs a microphone from the simulated machine", [](auto& a) {
                        if (a.size() != 1) return false;
                        if (!ps_controls::unplugAudioDevice(a[0], true)) {
                          out() << "  no such microphone\n";
                          return false;
                        }
                        return printHeard();
                      }}},
      {"noise", {"noise [0-3]", "sets noise suppression (0 auto, 1 low, 2 medium, 3 high) and reads it back", [](auto& a) {
                   long mode;
                   if (a.size() > 1 || (a.size() == 1 && !VeltHostScript::toInt(a[0], mode))) return false;
                   if (a.empty()) return printAnswer(ask({{"op", "noise-suppression"}}));
                   bool ok = printAnswer(ask({{"op", "set-noise-suppression"}, {"mode", mode}}));
                   return printHeard() && ok;
                 }}},
  };
}
