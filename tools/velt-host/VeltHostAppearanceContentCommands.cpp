// velt-host commands for the camera appearance panel's content (the panel
// itself opens with the photo step's commands): print its controls, flip a
// row, move a slider, choose the low-light mode, and say whether full
// keyboard access is on.

#include <ostream>
#include <string>
#include <vector>

#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostRealisticAvatar.h"
#include "VeltHostWords.h"

namespace {

// Works the camera appearance panel through the step hooks and reports its rows, sliders and
// low-light mode as text. The commands that change the panel pass the hook's answer to one
// function, which settles it, prints a refusal or else reads the content again and prints it.
// Setting keyboard access stops after the first half and prints no content.
std::ostream& out() { return VeltHostProcess::out(); }
IVeltHostRAStepsHooks& hooks() { return VeltHostRAStepsHooks(); }
const char* state(const velt_testing::RAContentControl& c) {
  // Hidden wins over the other two, so a control that is both hidden and disabled reads as hidden.
  return !c.shown ? "hidden" : c.enabled ? "enabled" : "disabled";
}
// The same rule for a row, whose type is separate from that of the sliders and the mode.
const char* state(const velt_testing::RAContentRow& r) {
  return !r.shown ? "hidden" : r.enabled ? "enabled" : "disabled";
}

bool printContent(const velt_testing::Result<velt_testing::RAContentState>& answer) {
  // A refusal has been printed by this call when it returns false, so the value is read only from
  // an answer that holds one.
  if (!VeltHostRAPrintRefusal(answer)) return false;
  const auto& c = answer.value();
  for (const auto& row : c.rows)
    out() << "  \"" << row.title << "\" " << (row.on ? "on" : "off") << ", " << state(row) << "\n";
  out() << "  touch-up slider " << c.touchUpSlider.value << ", " << state(c.touchUpSlider) << "\n";
  out() << "  low-light mode \"" << c.mode.value << "\", " << state(c.mode) << "\n";
  out() << "  low-light slider " << c.lowLightSlider.value << ", " << state(c.lowLightSlider) << "\n";
  return true;
}

// Acts, then prints the content afterwards; an act's refusal is printed instead.
bool act(const velt_testing::Result<>& acted) {
  // The hook has already acted when this runs, as its answer is the argument. The callers test the
  // words first with &&, so a wrong count or an unsendable word never reaches the hook. The
  // content is then asked for anew, so it shows the panel after the act.
  if (!VeltHostRAPrintRefusal(VeltHostRASettled(acted))) return false;
  return printContent(VeltHostRASettled(hooks().panelContent()));
}

// The row, slider and mode names are passed on as typed; this list checks only their number and
// whether they can be sent.
VeltHostCommandList commands() {
  return {
      {"ra-panel-content",
       {"ra-panel-content", "the appearance panel's rows (on, shown, enabled), sliders and low-light mode",
        [](auto& a) { return a.empty() && printContent(VeltHostRASettled(hooks().panelContent())); }}},
      {"ra-panel-toggle",
       {"ra-panel-toggle touch-up|low-light|portrait|auto-framing", "flips a row of the appearance panel",
        [](auto& a) { return a.size() == 1 && VeltHostProcess::sendable(a) && act(hooks().togglePanel(a[0])); }}},
      {"ra-panel-slider",
       {"ra-panel-slider touch-up|low-light <value>", "moves a slider of the appearance panel to the value",
        [](auto& a) {
          // The slider takes a double, but the command reads a whole number: 40 is passed on as
          // 40.0, and a word that does not parse as an integer fails before anything moves.
          long value = 0;
          if (a.size() != 2 || !velt_host::toInt(a[1], value) || !VeltHostProcess::sendable(a)) return false;
          return act(hooks().slidePanel(a[0], static_cast<double>(value)));
        }}},
      {"ra-panel-mode",
       {"ra-panel-mode auto|manual", "chooses the appearance panel's low-light mode",
        [](auto& a) { return a.size() == 1 && VeltHostProcess::sendable(a) && act(hooks().setPanelMode(a[0])); }}},
      {"keyboard-access",
       {"keyboard-access on|off", "says whether the system's full keyboard access is on",
        [](auto& a) {
          // Any other word is rejected here, since the comparison below would otherwise take it
          // for off.
          if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
          return VeltHostRAPrintRefusal(VeltHostRASettled(hooks().keyboardAccess(a[0] == "on")));
        }}},
  };
}

// Runs while globals are initialised and hands over the whole list under the number 4100.
const bool kRegistered = VeltHostRegisterCommands(4100, commands());

}  // namespace
