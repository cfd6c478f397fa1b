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
#include "App/SimulatedHost.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "ps/Controls.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

constexpr auto effects = VeltHostAskEffects;

constexpr auto failed = VeltHostPrintedEffectsError;

void printPage(const nlohmann::json& page, const char* indent) {
  out() << indent << "page scene " << page["scene"] << (page["onScreen"].get<bool>() ? " on screen" : " hidden")
        << ", tab " << page["tab"] << ", " << page["reloads"] << " reloads, " << page["previewUpdates"]
        << " preview updates, sections: " << (page["sections"].empty() ? "none" : page["sections"].dump())
        << ", strip on tab " << page["strip"] << "\n";
}

void printWindow(const nlohmann::json& window) {
  if (window.is_null()) {
    out() << "  no effects window\n";
    return;
  }
  const auto& f = window["frame"];
  out() << "  effects window " << (window["visible"].get<bool>() ? "visible" : "hidden") << ", frame (" << f[0]
        << ", " << f[1] << ", " << f[2] << ", " << f[3] << ")\n";
  out() << "  title \"" << window["title"].get<std::string>() << "\", close button \""
        << window["closeButton"].get<std::string>() << "\", level " << window["level"] << ", collection behaviour 0x"
        << std::hex << window["collectionBehavior"].get<unsigned>() << std::dec << "\n";
  if (!window["page"].is_null()) printPage(window["page"], "  ");
}

// What the in-meeting apps were told since the count of calls was `before`.
void printAppAnswers(std::size_t before) {
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
  auto calls = app_controls::meetingHostCalls();
  for (auto i = before; i < calls.size(); ++i) out() << "  app told: " << calls[i] << "\n";
  if (calls.size() == before) out() << "  no answer to the app\n";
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

std::optional<std::string> pathOfGuid(const std::string& guid) {
  for (const auto& tile : effects({{"op", "backgrounds"}})["backgrounds"])
    if (tile["guid"] == guid) return tile["path"].get<std::string>();
  return std::nullopt;
}

void printBackgrounds(const nlohmann::json& tiles) {
  for (const auto& t : tiles) {
    out() << "  " << t["kind"].get<std::string>() << " \"" << t["name"].get<std::string>() << "\"";
    if (t["selected"].get<bool>()) out() << " selected";
    if (t["disabled"].get<bool>()) out() << " disabled";
    if (t["deletable"].get<bool>()) out() << " deletable";
    if (t["downloading"].get<bool>()) out() << " downloading";
    if (t["downloadFailed"].get<bool>()) out() << " download failed";
    if (!t["disableTip"].get<std::string>().empty()) out() << " (" << t["disableTip"].get<std::string>() << ")";
    if (!t["descriptionTip"].get<std::string>().empty()) out() << " [" << t["descriptionTip"].get<std::string>() << "]";
    out() << "\n";
  }
}

VeltHostCommandList commands() {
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
          if (a.size() != 1 || !velt_host::toInt(a[0], runType)) return false;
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
      {"effects-backgrounds",
       {"effects-backgrounds", "prints the Backgrounds grid as the page would show it", [](auto& a) {
          if (!a.empty()) return false;
          auto answer = effects({{"op", "backgrounds"}});
          if (failed(answer)) return false;
          printBackgrounds(answer["backgrounds"]);
          return true;
        }}},
      {"effects-delete",
       {"effects-delete <name>", "deletes the background of that name as its tile's delete button does", [](auto& a) {
          if (a.empty()) return false;
          nlohmann::json answer = effects({{"op", "delete"}, {"name", velt_host::joinedName(a)}});
          if (failed(answer)) return false;
          out() << "  " << (answer["removed"].get<bool>() ? "removed" : "not removed") << "\n";
          return true;
        }}},
      {"host-vb",
       {"host-vb <none|blur|last|select GUID [event-id]>",
        "plays the host's background requests; with an event id, an in-meeting app's, and prints its answer",
        [](auto& a) {
          if (a.empty() || (a[0] == "select" && a.size() != 2 && a.size() != 3)) return false;
          nlohmann::json request{{"op", "host-vb"}, {"action", a[0]}};
          if (a[0] == "select") request["guid"] = a[1];
          bool forApp = a[0] == "select" && a.size() == 3;
          if (forApp) {
            request["eventID"] = a[2];
            app_controls::installVappConf();
          }
          auto before = app_controls::meetingHostCalls().size();
          auto answer = effects(request);
          if (failed(answer)) return false;
          if (answer.contains("selected"))
            out() << "  " << (answer["selected"].get<bool>() ? "selected" : "not selected") << "\n";
          if (forApp) printAppAnswers(before);
          return true;
        }}},
      {"vapp-vb",
       {"vapp-vb <path> [name] [event-id]", "an in-meeting app hands in a file; prints the answer it gets", [](auto& a) {
          if (a.empty() || a.size() > 3) return false;
          auto before = app_controls::meetingHostCalls().size();
          app_controls::installVappConf();
          auto answer = effects({{"op", "vapp-vb"},
                                 {"path", a[0]},
                                 {"name", a.size() > 1 ? a[1] : ""},
                                 {"eventID", a.size() > 2 ? a[2] : "app-1"}});
          if (failed(answer)) return false;
          printAppAnswers(before);
          return true;
        }}},
      {"service-vb-download",
       {"service-vb-download <guid> <result>", "finishes the download of a background's original", [](auto& a) {
          long result;
          if (a.size() != 2 || !velt_host::toInt(a[1], result)) return false;
          auto found = pathOfGuid(a[0]);
          if (!found) {
            out() << "  no background " << a[0] << "\n";
            return false;
          }
          if (VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting)
            egret_controls::finishVirtualBackgroundDownload(*found, static_cast<std::int32_t>(result));
          else
            ps_controls::finishVirtualBackgroundDownload(*found, static_cast<std::int32_t>(result));
          effects({{"op", "download-result"}, {"path", *found}, {"result", result}});
          NSRunLoop::mainRunLoop().runUntilIdle();
          printBackgrounds(effects({{"op", "backgrounds"}})["backgrounds"]);
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(2200, commands());

}  // namespace
