// velt-host commands for the realistic-avatar wizard's photo step and its
// camera appearance panel in the process velt-host plays: show the step
// alone, work its buttons and camera menu, print it and the panel, press
// keys and click around the panel, and set what the next face check finds.

#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Egret/RealisticAvatarControls.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostRAPages.h"
#include "VeltHostRealisticAvatar.h"
#include "ps/RealisticAvatarControls.h"
#include "testing/Keys.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
bool isMeeting() { return VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting; }
const char* yes(bool flag) { return flag ? "yes" : "no"; }
// Points as the user reads them: whole ones without a fraction.
std::string points(double v) {
  // The cast drops the fraction, so the value equals its whole part only when there was none. 12.0
  // prints as "12", and 12.5 as "12.500000".
  auto whole = static_cast<long>(v);
  return static_cast<double>(whole) == v ? std::to_string(whole) : std::to_string(v);
}
IVeltHostRAStepsHooks& hooks() { return VeltHostRAStepsHooks(); }

bool printStep(const velt_testing::Result<velt_testing::RAPhotoStepState>& answer) {
  if (!VeltHostRAPrintRefusal(answer)) return false;
  const auto& p = answer.value();
  out() << "  " << p.className << ": " << p.tip << " tip \"" << p.tipText << "\"; Take photo "
        << (p.take ? "enabled" : "disabled") << ", Upload photo " << (p.upload ? "enabled" : "disabled") << "; panel "
        << p.panel << "\n";
  // menuShown is unset when there is no menu to speak of, and then the line is left out. A menu
  // that is known but closed is still printed, together with its items.
  if (p.menuShown) {
    out() << "  camera menu " << (*p.menuShown ? "shown" : "closed") << ":";
    for (const auto& item : p.menu) {
      out() << " [" << item.title;
      if (item.header) out() << " (header)";
      if (item.checked) out() << " (checked)";
      out() << "]";
    }
    out() << "\n";
  }
  return true;
}

// Prints the panel's rows and its focus order as two lists, because the order in which focus moves
// need not match the order of the rows.
bool printPanel(const velt_testing::Result<velt_testing::RAPanelState>& answer) {
  if (!VeltHostRAPrintRefusal(answer)) return false;
  const auto& p = answer.value();
  out() << "  appearance panel " << (p.visible ? "visible" : "hidden") << " at " << points(p.x) << "," << points(p.y)
        << " " << points(p.width) << " x " << points(p.height) << " (width " << points(p.panelWidth) << "), parent "
        << p.parent << ", host " << p.host << ", monitor " << yes(p.monitor) << "\n";
  for (const auto& row : p.rows)
    out() << "    \"" << row.title << "\" " << (row.enabled ? "enabled" : "disabled") << (row.help ? ", help" : "")
          << "\n";
  out() << "  focus order:";
  for (const auto& title : p.focus) out() << " \"" << title << "\"";
  out() << "\n";
  return true;
}

// Acts, then prints the step or the panel afterwards; an act's refusal is printed instead.
bool actOnStep(const velt_testing::Result<>& acted) {
  // The act is settled before the step's state is requested, so what is printed already shows the
  // act's effect. actOnPanel does the same with the panel's state.
  if (!VeltHostRAPrintRefusal(VeltHostRASettled(acted))) return false;
  return printStep(VeltHostRASettled(hooks().photoStep()));
}
bool actOnPanel(const velt_testing::Result<>& acted) {
  if (!VeltHostRAPrintRefusal(VeltHostRASettled(acted))) return false;
  return printPanel(VeltHostRASettled(hooks().panel()));
}

}  // namespace

// Sets up the answer for the next face check in the process being played. It starts from a photo
// that passes everything and spoils at most one check, so each finding can be tried by itself.
bool VeltHostRAPhotoFaceFinding(const std::string& finding) {
  RealisticPhotoCompliance c;
  // The first flag reads the other way round from the rest: it says that no face was found, so a
  // passing photo has it false and the other four true.
  RealisticPhotoCompliance::Result passed{0, {false, true, true, true, true}};
  // The finding names the check that fails; pass fails none, fail the call itself.
  static const std::map<std::string, int> kFailing = {{"pass", -1},        {"no_face", 0},
                                                      {"single_face", 1},  {"no_face_obstruction", 2},
                                                      {"face_in_rect", 3}, {"good_face_pose", 4}};
  // Here the call itself fails, so only answer is set and no result is filled in.
  if (finding == "fail") {
    c.answer = 0;
  } else {
    auto it = kFailing.find(finding);
    // An unknown finding returns before either process's control is called, so the earlier setting
    // stays in force.
    if (it == kFailing.end()) return false;
    // Flipping works for both senses of the flags: "no_face" turns flag 0 from false to true,
    // while "single_face" turns flag 1 from true to false. The -1 of "pass" skips this step and
    // must never be used as an index.
    if (it->second >= 0) passed.flags[it->second] = !passed.flags[it->second];
    c.result = passed;
  }
  if (isMeeting())
    egret_controls::setPhotoCompliance(c);
  else
    ps_controls::setPhotoCompliance(c);
  return true;
}

// Lets the flow's printout show the photo step without knowing its state type; printPage calls it
// for that page.
bool VeltHostRAPhotoPrint() { return printStep(VeltHostRASettled(hooks().photoStep())); }

namespace {

VeltHostCommandList commands() {
  return {
      {"ra-menu",
       {"ra-menu <title...>", "chooses an item of the photo step's camera menu on screen",
        [](auto& a) {
          if (a.empty() || !VeltHostProcess::sendable(a)) return false;
          std::string title;
          // The title may contain spaces and arrives split into words, so it is put together again
          // with single spaces before the menu is searched.
          for (std::size_t i = 0; i < a.size(); ++i) title += (i ? " " : "") + a[i];
          return actOnStep(hooks().photoMenu(title));
        }}},
      {"ra-panel",
       {"ra-panel", "the camera appearance panel: visible, frame, parent, rows, focus order, event monitor",
        [](auto& a) { return a.empty() && printPanel(VeltHostRASettled(hooks().panel())); }}},
      {"ra-panel-key",
       {"ra-panel-key escape", "presses Escape in the application's key window",
        [](auto& a) {
          if (a.size() != 1 || !VeltHostProcess::sendable(a)) return false;
          return actOnPanel(hooks().panelKey(a[0] == "escape" ? velt_testing::kKeyEscape : 0));
        }}},
      {"ra-panel-click",
       {"ra-panel-click inside|outside|anchor|host <x> <y>",
        "a click in the panel, off it in no window, on its anchor, or at a point of the host window",
        [](auto& a) {
          if (a.empty()) return false;
          double x = 0, y = 0;
          // Only a host click carries a point and needs exactly three words. The other places take
          // no coordinates, and x and y stay 0 for them.
          if (a[0] == "host") {
            if (a.size() != 3) return false;
            x = std::strtod(a[1].c_str(), nullptr);
            y = std::strtod(a[2].c_str(), nullptr);
          } else if (a.size() != 1) {
            return false;
          }
          if (!VeltHostProcess::sendable(a)) return false;
          // The last branch gives the whole expression its optional type. A place that is none of
          // the four is passed on unset, and the hook has to answer for it.
          auto where = a[0] == "inside"    ? VeltHostRAPanelClick::Inside
                       : a[0] == "outside" ? VeltHostRAPanelClick::Outside
                       : a[0] == "anchor"  ? VeltHostRAPanelClick::Anchor
                       : a[0] == "host"    ? VeltHostRAPanelClick::Host
                                           : std::optional<VeltHostRAPanelClick>();
          return actOnPanel(hooks().clickPanel(where, x, y));
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(4000, commands());

}  // namespace
