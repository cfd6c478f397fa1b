// velt-host commands for the photo-generated avatar flow of a meeting: the
// cameras the meeting lists and the host's answer to the next creation; the
// screens themselves are the avatar window's (avatar-window, avatar-click).

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "VeltHostCommand.h"
#include "VeltHostPhotoGenerated.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

}  // namespace

// The photo-generated screens the avatar window shows (avatar-window prints them).
void VeltHostPrintPhotoGenerated(const nlohmann::json& w) {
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
}

namespace {

VeltHostCommandList commands() {
  return {
      {"photo-generated",
       {"photo-generated on|off",
        "whether the meeting offers photo-generated avatars: a new avatar then opens their screens (the conference "
        "context's answer)",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
          egret_controls::setAnswer("IsPhotoGenerationAvatarEnabled", a[0] == "on");
          return true;
        }}},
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
              std::vector<std::optional<BskDeviceInfo>>{BskDeviceInfo{a[0], velt_host::joinedName(a, 1), 1}});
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
          if (a.size() != 2 || a[0] != "refuse" || !velt_host::toInt(a[1], status) || status == 0) return false;
          egret_controls::setCreateByImageAnswer({true, static_cast<std::int32_t>(status), std::nullopt});
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(3900, commands());

}  // namespace
