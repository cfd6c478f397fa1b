// velt-host commands for the effects manager of the process velt-host plays:
// the stand-alone Background & Effects window, the manager's pages and
// answers, and the host's camera start.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSView.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Egret/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"
#include "ps/Controls.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

nlohmann::json effects(const nlohmann::json& request) {
  return nlohmann::json::parse(VeltHostProcess::module().virtualEffects(request.dump().c_str()));
}

bool failed(const nlohmann::json& answer) {
  if (!answer.contains("error")) return false;
  out() << "  " << answer["error"].get<std::string>() << "\n";
  return true;
}

void printPage(const nlohmann::json& page, const char* indent) {
  out() << indent << "page scene " << page["scene"] << (page["onScreen"].get<bool>() ? " on screen" : " hidden")
        << ", tab " << page["tab"] << ", " << page["reloads"] << " reloads, " << page["previewUpdates"]
        << " preview updates, sections: " << (page["sections"].empty() ? "none" : page["sections"].dump()) << "\n";
}

void printWindow(const nlohmann::json& window) {
  if (window.is_null()) {
    out() << "  no effects window\n";
    return;
  }
  const auto& f = window["frame"];
  out() << "  effects window " << (window["visible"].get<bool>() ? "visible" : "hidden") << ", frame (" << f[0]
        << ", " << f[1] << ", " << f[2] << ", " << f[3] << ")\n";
  if (!window["page"].is_null()) printPage(window["page"], "  ");
}

// The meeting's own camera runs in a render of a view velt-host keeps.
void bindRenderView() {
  static const auto view = std::make_shared<NSView>();
  if (VeltHostProcess::kind() != VeltHostProcess::Kind::Meeting) return;
  auto camera = egret_controls::selectedDevice("camera");
  if (camera.empty()) {
    auto cameras = device_catalogue::current().cameras;
    if (!cameras.empty()) camera = cameras.front().id;
  }
  egret_controls::setRenderObjects({{view.get(), true, 0, camera}});
}

template <class Calls>
std::vector<std::string> since(const Calls& before, const Calls& after) {
  return {after.begin() + static_cast<long>(std::min(before.size(), after.size())), after.end()};
}

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::effectsCommands() {
  return {
      {"effects-window",
       {"effects-window <show|close|vb|filters|avatar|effects>",
        "shows or closes the stand-alone Background & Effects window and prints it", [](auto& a) {
          if (a.size() != 1) return false;
          if (failed(effects({{"op", "window"}, {"action", a[0]}}))) return false;
          NSRunLoop::mainRunLoop().runUntilIdle();
          auto answer = effects({{"op", "window"}});
          if (failed(answer)) return false;
          printWindow(answer["window"]);
          return true;
        }}},
      {"effects-state",
       {"effects-state", "prints the effects manager's pages by scene and its answers", [](auto& a) {
          if (!a.empty()) return false;
          auto state = effects({{"op", "state"}});
          if (failed(state)) return false;
          out() << "  " << state["manager"].get<std::string>() << "\n";
          if (state["pages"].empty()) out() << "  no pages\n";
          for (const auto& page : state["pages"]) printPage(page, "  ");
          for (const auto& [query, answer] : state["answers"].items())
            out() << "  " << query << " = " << answer.dump() << "\n";
          return true;
        }}},
      {"camera-started",
       {"camera-started <run-type>", "plays the host's camera start and prints what was re-applied", [](auto& a) {
          long runType;
          if (a.size() != 1 || !VeltHostScript::toInt(a[0], runType)) return false;
          bindRenderView();
          auto meetingBefore = egret_controls::calls();
          auto serviceBefore = ps_controls::events();
          auto answer = effects({{"op", "camera-started"}, {"runType", runType}});
          if (failed(answer)) return false;
          auto applied = since(meetingBefore, egret_controls::calls());
          for (const auto& e : since(serviceBefore, ps_controls::events())) applied.push_back(e);
          out() << "  render view " << (answer["renderView"].get<bool>() ? "bound" : "none") << "\n";
          bool any = false;
          for (const auto& call : applied)
            if (call.find("Rotat") != std::string::npos || call == "RefreshEffects") {
              out() << "  applied: " << call << "\n";
              any = true;
            }
          if (!any) out() << "  nothing re-applied\n";
          for (const auto& page : answer["pages"]) printPage(page, "  ");
          return true;
        }}},
  };
}
