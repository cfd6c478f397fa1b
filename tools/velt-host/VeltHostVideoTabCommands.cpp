// velt-host commands for the effects page's Video tab: the Video and
// Appearance tiles as the user sees and works them, and the camera
// appearance as the meeting's host or the settings service sets and locks it
// (seen when the tile appears again).

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "Plover/PolicyStore.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostWords.h"
#include "ps/Controls.h"
#include "VeltHostProcess.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

const char* yesNo(bool on) { return on ? "yes" : "no"; }

constexpr vpref::vPolicyId kMirrorSetting = 241;

// The meeting's option names behind the words a script uses.
const std::map<std::string, std::string>& meetingSettings() {
  static const std::map<std::string, std::string> names = {
      {"touch-up", "TouchUp"},
      {"touch-up-level", "TouchUpLevel"},
      {"low-light", "LowLight"},
      {"low-light-auto", "AutoLowLight"},
      {"low-light-level", "LowLightLevel"},
      {"portrait-lighting", "PortraitLighting"},
      {"pose-correction", "PoseCorrection"},
      {"pose-correction-level", "PoseCorrectionLevel"},
      {"auto-framing", "AutoFraming"},
  };
  return names;
}

// The settings service's setters (scene 1) behind the same words.
const std::map<std::string, std::string>& serviceSettings() {
  static const std::map<std::string, std::string> names = {
      {"touch-up", "EnableFaceBeauty"},
      {"touch-up-level", "SetFaceBeautyStrengthValue"},
      {"low-light", "EnableLightAdaption"},
      {"low-light-auto", "EnableAutoLightAdaption"},
      {"low-light-level", "SetLightAdaptionManualValue"},
      {"portrait-lighting", "EnablePortraitLighting"},
      {"pose-correction", "EnablePoseCorrection"},
      {"pose-correction-level", "SetPoseCorrectionValue"},
      {"auto-framing", "EnableAutoFraming"},
  };
  return names;
}
constexpr ps::PSScene kServiceScene = 1;

constexpr const char* kRows[] = {"touch-up", "low-light", "portrait-lighting", "auto-framing", "pose-correction"};

bool printAppearance(const nlohmann::json& answer) {
  if (VeltHostPrintedEffectsError(answer)) return false;
  out() << "  Appearance tile:\n";
  for (const char* name : kRows) {
    const auto& r = answer["rows"][name];
    out() << "    " << name << (r["shown"].get<bool>() ? "" : " hidden") << ": on " << yesNo(r["on"].get<bool>())
          << ", enabled " << yesNo(r["enabled"].get<bool>()) << ", \"" << r["title"].get<std::string>() << "\"";
    if (!r["help"].get<std::string>().empty()) out() << ", help \"" << r["help"].get<std::string>() << "\"";
    out() << "\n";
    if (answer["sliders"].contains(name)) {
      const auto& s = answer["sliders"][name];
      if (s["shown"].get<bool>())
        out() << "      slider " << s["value"] << ", enabled " << yesNo(s["enabled"].get<bool>()) << "\n";
    }
    const auto& mode = answer["mode"];
    if (std::string(name) == "low-light" && mode["shown"].get<bool>())
      out() << "      mode \"" << mode["selected"].get<std::string>() << "\", enabled "
            << yesNo(mode["enabled"].get<bool>()) << ", menu appearance " << mode["menuAppearance"] << "\n";
  }
  out() << "    stacked " << answer["stacked"] << " high, the manager asks " << answer["manager"] << "\n";
  return true;
}

bool printVideo(const nlohmann::json& answer) {
  if (VeltHostPrintedEffectsError(answer)) return false;
  out() << "  Video tile, " << answer["height"] << " high at " << answer["width"] << ", cameras "
        << (answer["popUpEnabled"].get<bool>() ? "enabled" : "greyed") << ":\n";
  for (const auto& c : answer["cameras"])
    out() << "    " << (c["selected"].get<bool>() ? "* " : "  ") << "\"" << c["name"].get<std::string>() << "\" "
          << (c["id"].is_null() ? std::string("(no id)") : c["id"].get<std::string>()) << "\n";
  for (const char* box : {"hd", "ratio", "mirror"}) {
    const auto& b = answer[box];
    out() << "    [" << (b["on"].get<bool>() ? "x" : " ") << "] " << box << (b["enabled"].get<bool>() ? "" : " greyed")
          << " \"" << b["title"].get<std::string>() << "\"\n";
  }
  if (!answer["broadcasts"].empty()) {
    out() << "  the previews heard:";
    for (const auto& b : answer["broadcasts"]) out() << " " << b.get<std::string>();
    out() << "\n";
  }
  // The meeting mirrors by the user's setting; the main process by the service's.
  if (auto mirror = PolicyStore::shared().value(kMirrorSetting)) out() << "  user setting 241 is " << *mirror << "\n";
  return true;
}

bool namedSetting(const std::map<std::string, std::string>& names, const std::string& word, std::string& option) {
  auto it = names.find(word);
  if (it == names.end()) {
    out() << "  no such setting; one of:";
    for (const auto& [name, _] : names) out() << " " << name;
    out() << "\n";
    return false;
  }
  option = it->second;
  return true;
}
bool meetingSetting(const std::string& word, std::string& option) {
  return namedSetting(meetingSettings(), word, option);
}
bool serviceSetting(const std::string& word, std::string& option) {
  return namedSetting(serviceSettings(), word, option);
}

VeltHostCommandList commands() {
  return {
      {"video-tile",
       {"video-tile [appear]", "prints the Video tile (with appear, scrolled out of view and back: it reads again)",
        [](auto& a) {
          if (a.size() > 1 || (a.size() == 1 && a[0] != "appear")) return false;
          return printVideo(VeltHostAskEffectsSettled({{"op", "video-tile"}, {"appear", !a.empty()}}));
        }}},
      {"video-camera",
       {"video-camera <name>", "chooses a camera in the Video tile's pop-up by its name", [](auto& a) {
          auto name = velt_host::joinedName(a);
          if (name.empty()) return false;
          return printVideo(VeltHostAskEffectsSettled({{"op", "video-camera"}, {"name", name}}));
        }}},
      {"video-check",
       {"video-check hd|ratio|mirror", "clicks a box of the Video tile", [](auto& a) {
          if (a.size() != 1) return false;
          return printVideo(VeltHostAskEffectsSettled({{"op", "video-check"}, {"box", a[0]}}));
        }}},
      {"appearance-tile",
       {"appearance-tile", "scrolls the Appearance tile out of view and back (it reads its process's settings) and prints it",
        [](auto& a) {
          if (!a.empty()) return false;
          return printAppearance(VeltHostAskEffectsSettled({{"op", "appearance-tile"}}));
        }}},
      {"appearance-toggle",
       {"appearance-toggle <row>", "flips a row's toggle of the Appearance tile (touch-up, low-light, ...)",
        [](auto& a) {
          if (a.size() != 1) return false;
          return printAppearance(VeltHostAskEffectsSettled({{"op", "appearance-toggle"}, {"row", a[0]}}));
        }}},
      {"appearance-slider",
       {"appearance-slider <row> <value>", "moves a slider of the Appearance tile and lets go of it", [](auto& a) {
          long value;
          if (a.size() != 2 || !velt_host::toInt(a[1], value)) return false;
          return printAppearance(
              VeltHostAskEffectsSettled({{"op", "appearance-slider"}, {"row", a[0]}, {"value", value}}));
        }}},
      {"appearance-mode",
       {"appearance-mode auto|manual", "chooses the low-light mode of the Appearance tile", [](auto& a) {
          if (a.size() != 1) return false;
          return printAppearance(VeltHostAskEffectsSettled({{"op", "appearance-mode"}, {"mode", a[0]}}));
        }}},
      {"conference-set",
       {"conference-set <setting> <value>", "the meeting's host sets a camera-appearance setting (touch-up 1)",
        [](auto& a) {
          long value;
          std::string option;
          if (a.size() != 2 || !velt_host::toInt(a[1], value)) return false;
          if (!meetingSetting(a[0], option)) return false;
          egret_controls::setVideoSetting(option, static_cast<int>(value));
          return true;
        }}},
      {"conference-lock",
       {"conference-lock <setting> on|off", "the meeting's host locks or frees a camera-appearance setting",
        [](auto& a) {
          std::string option;
          if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return false;
          if (!meetingSetting(a[0], option)) return false;
          egret_controls::setVideoSettingLocked(option, a[1] == "on");
          return true;
        }}},
      {"service-set",
       {"service-set <setting> <value>", "the settings service sets a camera-appearance setting (touch-up 1)",
        [](auto& a) {
          long value;
          std::string setter;
          if (a.size() != 2 || !velt_host::toInt(a[1], value)) return false;
          if (!serviceSetting(a[0], setter)) return false;
          ps_controls::setVideoValue(setter, kServiceScene, static_cast<std::int32_t>(value));
          return true;
        }}},
      {"service-lock",
       {"service-lock <setting> on|off", "the settings service makes a camera-appearance setting mandatory or not",
        [](auto& a) {
          std::string setter;
          if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return false;
          if (!serviceSetting(a[0], setter)) return false;
          ps_controls::setVideoMandatory(setter, kServiceScene, a[1] == "on");
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(2800, commands());

}  // namespace
