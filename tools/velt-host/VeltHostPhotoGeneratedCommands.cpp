// velt-host commands for the photo-generated avatar flow of a meeting: the
// cameras the meeting lists, the host's answer to the next creation, and
// the flow shown alone in a window, its buttons pressed by name.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

bool printFlow(const nlohmann::json& answer) {
  if (!VeltHostPrintEffectsRefusal(answer)) return false;
  for (const auto& e : answer.value("edited", nlohmann::json::array()))
    out() << "  the flow asked the editor for avatar " << e.get<std::string>() << "\n";
  const auto& w = answer["pgWindow"];
  if (!w.is_object()) {
    out() << "  no photo-generated window\n";
    return true;
  }
  out() << "  screen: " << w["screen"].get<std::string>() << (w["spinner"].get<bool>() ? ", spinner turning" : "")
        << "\n";
  if (w.contains("flags"))
    out() << "  flags " << w["flags"] << (w["noCamera"].get<bool>() ? ", no-camera panel over the preview" : "")
          << ", error " << (w["error"].get<std::string>().empty() ? "none" : w["error"].get<std::string>()) << "\n";
  if (w.contains("image")) out() << "  image " << w["image"][0] << " x " << w["image"][1] << "\n";
  out() << "  buttons:";
  for (const auto& b : w.value("buttons", nlohmann::json::array()))
    out() << " " << b["title"].get<std::string>() << (b["enabled"].get<bool>() ? "" : " (disabled)") << ";";
  out() << "\n  announced: " << (w["announcement"].get<std::string>().empty() ? "nothing" : w["announcement"].get<std::string>())
        << "\n";
  if (!w["later"].get<std::string>().empty()) out() << "  asked to announce " << w["later"].get<std::string>() << "\n";
  if (w["received"].is_object())
    out() << "  the host received a " << w["received"]["width"] << " x " << w["received"]["height"] << " picture, "
          << w["received"]["look"].get<std::string>() << "\n";
  return true;
}

bool flow(const nlohmann::json& request) { return printFlow(VeltHostAskEffectsSettled(request)); }

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::photoGeneratedCommands() {
  return {
      {"meeting-camera",
       {"meeting-camera none | <id> <name>", "the cameras the meeting lists (devices prints them): none, or one, current",
        [](auto& a) {
          if (a.size() == 1 && a[0] == "none") {
            egret_controls::setCameraRecords(std::vector<std::optional<BskDeviceInfo>>{});
            egret_controls::setCurrentCameraId("");
            return true;
          }
          if (a.size() < 2) return false;
          egret_controls::setCameraRecords(
              std::vector<std::optional<BskDeviceInfo>>{BskDeviceInfo{a[0], joinedName(a, 1), 1}});
          egret_controls::setCurrentCameraId(a[0]);
          return true;
        }}},
      {"pg-create",
       {"pg-create ok | refuse <status> | fail",
        "the meeting's answer to the next photo-generated creation: a new avatar (its data still to download), a "
        "refusal (1 face not visible, 2 not looking at the camera, 3 expression not neutral), or false",
        [](auto& a) {
          long status = 0;
          if (a.size() == 1 && a[0] == "ok") {
            egret_controls::setCreateByImageAnswer({});
            return true;
          }
          if (a.size() == 1 && a[0] == "fail") {
            egret_controls::setCreateByImageAnswer({false, 0, std::nullopt});
            return true;
          }
          if (a.size() != 2 || a[0] != "refuse" || !toInt(a[1], status) || status == 0) return false;
          egret_controls::setCreateByImageAnswer({true, static_cast<std::int32_t>(status), std::nullopt});
          return true;
        }}},
      {"pg-window",
       {"pg-window open | show | click <button>",
        "the photo-generated flow alone in a window (before the avatar window shows it): opens it, prints it, or "
        "presses Take picture, Select image, Build myself, Retake picture, Use picture, Select new image, Use image "
        "or Close",
        [](auto& a) {
          if (a.size() == 1 && a[0] == "open") return flow({{"op", "pg-window-open"}});
          if (a.size() == 1 && a[0] == "show") return flow({{"op", "pg-window"}});
          if (a.size() >= 2 && a[0] == "click") return flow({{"op", "pg-window-click"}, {"button", joinedName(a, 1)}});
          return false;
        }}},
  };
}
