// velt-host commands for the realistic-avatar wizard's photo step and its
// camera appearance panel in the process velt-host plays: show the step
// alone, work its buttons and camera menu, print it and the panel, press
// keys and click around the panel, and set what the next face check finds.

#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/RealisticAvatarControls.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostRAPages.h"
#include "ps/RealisticAvatarControls.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
bool isMeeting() { return VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting; }
const char* yes(const nlohmann::json& flag) { return flag.get<bool>() ? "yes" : "no"; }
// Points as the user reads them: whole ones without a fraction.
std::string points(const nlohmann::json& value) {
  double v = value.get<double>();
  auto whole = static_cast<long>(v);
  return static_cast<double>(whole) == v ? std::to_string(whole) : std::to_string(v);
}

bool printStep(const nlohmann::json& a) {
  if (!VeltHostPrintEffectsRefusal(a)) return false;
  const auto& p = a["page"];
  out() << "  " << p["class"].get<std::string>() << ": " << p["tip"].get<std::string>() << " tip \""
        << p["tipText"].get<std::string>() << "\"; Take photo " << (p["take"].get<bool>() ? "enabled" : "disabled")
        << ", Upload photo " << (p["upload"].get<bool>() ? "enabled" : "disabled") << "; panel "
        << p["panel"].get<std::string>() << "\n";
  const auto& menu = p["menu"];
  if (!menu.is_null()) {
    out() << "  camera menu " << (menu["shown"].get<bool>() ? "shown" : "closed") << ":";
    for (const auto& item : menu["items"]) {
      out() << " [" << item["title"].get<std::string>();
      if (item["header"].get<bool>()) out() << " (header)";
      if (item["checked"].get<bool>()) out() << " (checked)";
      out() << "]";
    }
    out() << "\n";
  }
  return true;
}

bool printPanel(const nlohmann::json& a) {
  if (!VeltHostPrintEffectsRefusal(a)) return false;
  const auto& p = a["panel"];
  const auto& f = p["frame"];
  out() << "  appearance panel " << (p["visible"].get<bool>() ? "visible" : "hidden") << " at " << points(f[0]) << ","
        << points(f[1]) << " " << points(f[2]) << " x " << points(f[3]) << " (width " << points(p["width"]) << "), parent " << p["parent"].get<std::string>()
        << ", host " << p["host"].get<std::string>() << ", monitor " << yes(p["monitor"]) << "\n";
  for (const auto& row : p["rows"])
    out() << "    \"" << row["title"].get<std::string>() << "\" " << (row["enabled"].get<bool>() ? "enabled" : "disabled")
          << (row["help"].get<bool>() ? ", help" : "") << "\n";
  out() << "  focus order:";
  for (const auto& title : p["focus"]) out() << " \"" << title.get<std::string>() << "\"";
  out() << "\n";
  return true;
}

bool printStepOf(const nlohmann::json&) { return printStep(VeltHostAskEffectsSettled({{"op", "ra-photo"}})); }
bool actOnStep(const nlohmann::json& request) { return VeltHostActThenPrintEffects(request, "ra-photo", printStep); }
bool actOnPanel(const nlohmann::json& request) { return VeltHostActThenPrintEffects(request, "ra-panel", printPanel); }

}  // namespace

bool VeltHostRAPhotoFaceFinding(const std::string& finding) {
  RealisticPhotoCompliance c;
  RealisticPhotoCompliance::Result passed{0, {false, true, true, true, true}};
  // The finding names the check that fails; pass fails none, fail the call itself.
  static const std::map<std::string, int> kFailing = {{"pass", -1},        {"no_face", 0},
                                                      {"single_face", 1},  {"no_face_obstruction", 2},
                                                      {"face_in_rect", 3}, {"good_face_pose", 4}};
  if (finding == "fail") {
    c.answer = 0;
  } else {
    auto it = kFailing.find(finding);
    if (it == kFailing.end()) return false;
    if (it->second >= 0) passed.flags[it->second] = !passed.flags[it->second];
    c.result = passed;
  }
  if (isMeeting())
    egret_controls::setPhotoCompliance(c);
  else
    ps_controls::setPhotoCompliance(c);
  return true;
}

bool VeltHostRAPhotoPrint() { return printStepOf({}); }

namespace {

VeltHostCommandList commands() {
  return {
      {"ra-menu",
       {"ra-menu <title...>", "chooses an item of the photo step's camera menu on screen", [](auto& a) {
          if (a.empty()) return false;
          std::string title;
          for (std::size_t i = 0; i < a.size(); ++i) title += (i ? " " : "") + a[i];
          return actOnStep({{"op", "ra-photo-menu"}, {"title", title}});
        }}},
      {"ra-panel",
       {"ra-panel", "the camera appearance panel: visible, frame, parent, rows, focus order, event monitor",
        [](auto& a) { return a.empty() && printPanel(VeltHostAskEffectsSettled({{"op", "ra-panel"}})); }}},
      {"ra-panel-key",
       {"ra-panel-key escape", "presses Escape in the application's key window", [](auto& a) {
          if (a.size() != 1) return false;
          return actOnPanel({{"op", "ra-panel-key"}, {"key", a[0]}});
        }}},
      {"ra-panel-click",
       {"ra-panel-click inside|outside|anchor|host <x> <y>",
        "a click in the panel, off it in no window, on its anchor, or at a point of the host window", [](auto& a) {
          if (a.empty()) return false;
          nlohmann::json request = {{"op", "ra-panel-click"}, {"where", a[0]}};
          if (a[0] == "host") {
            if (a.size() != 3) return false;
            request.update({{"x", std::strtod(a[1].c_str(), nullptr)}, {"y", std::strtod(a[2].c_str(), nullptr)}});
          } else if (a.size() != 1) {
            return false;
          }
          return actOnPanel(request);
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(4000, commands());

}  // namespace
