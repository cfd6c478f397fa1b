// velt-host commands for the camera appearance panel's content (the panel
// itself opens with the photo step's commands): print its controls, flip a
// row, move a slider, choose the low-light mode, and say whether full
// keyboard access is on.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
const char* state(const nlohmann::json& v) {
  return !v["shown"].get<bool>() ? "hidden" : v["enabled"].get<bool>() ? "enabled" : "disabled";
}

bool printContent(const nlohmann::json& a) {
  if (!VeltHostPrintEffectsRefusal(a)) return false;
  const auto& c = a["content"];
  for (const auto& row : c["rows"])
    out() << "  \"" << row["title"].get<std::string>() << "\" " << (row["on"].get<bool>() ? "on" : "off") << ", "
          << state(row) << "\n";
  out() << "  touch-up slider " << c["touchUpSlider"]["value"].get<int>() << ", " << state(c["touchUpSlider"]) << "\n";
  out() << "  low-light mode \"" << c["mode"]["selected"].get<std::string>() << "\", " << state(c["mode"]) << "\n";
  out() << "  low-light slider " << c["lowLightSlider"]["value"].get<int>() << ", " << state(c["lowLightSlider"])
        << "\n";
  return true;
}

bool act(const nlohmann::json& request) {
  return VeltHostActThenPrintEffects(request, "ra-panel-content", printContent);
}

VeltHostCommandList commands() {
  return {
      {"ra-panel-content",
       {"ra-panel-content", "the appearance panel's rows (on, shown, enabled), sliders and low-light mode",
        [](auto& a) { return a.empty() && printContent(VeltHostAskEffectsSettled({{"op", "ra-panel-content"}})); }}},
      {"ra-panel-toggle",
       {"ra-panel-toggle touch-up|low-light|portrait|auto-framing", "flips a row of the appearance panel",
        [](auto& a) { return a.size() == 1 && act({{"op", "ra-panel-toggle"}, {"name", a[0]}}); }}},
      {"ra-panel-slider",
       {"ra-panel-slider touch-up|low-light <value>", "moves a slider of the appearance panel to the value",
        [](auto& a) {
          long value = 0;
          if (a.size() != 2 || !velt_host::toInt(a[1], value)) return false;
          return act({{"op", "ra-panel-slider"}, {"name", a[0]}, {"value", value}});
        }}},
      {"ra-panel-mode",
       {"ra-panel-mode auto|manual", "chooses the appearance panel's low-light mode",
        [](auto& a) { return a.size() == 1 && act({{"op", "ra-panel-mode"}, {"mode", a[0]}}); }}},
      {"keyboard-access",
       {"keyboard-access on|off", "says whether the system's full keyboard access is on", [](auto& a) {
          if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
          return VeltHostPrintEffectsRefusal(VeltHostAskEffectsSettled({{"op", "keyboard-access"}, {"on", a[0] == "on"}}));
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(4100, commands());

}  // namespace
