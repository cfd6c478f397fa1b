// velt-host commands for the effects page's Video tab: the Video and
// Appearance tiles as the user sees and works them, and the camera
// appearance as the meeting's host or the settings service sets and locks it
// (seen when the tile appears again).

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "Plover/PolicyStore.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostVideoTabHooks.h"
#include "ps/Controls.h"

namespace {

// Works the Video and Appearance tiles through the video tab hooks and sets camera appearance from
// the two sides that can impose it, the meeting and the settings service. Tile commands turn a
// word into an enum value, pass it to a hook and print the returned tile with printVideo or
// printAppearance, both of which first call refused to settle the effects. The conference and
// service commands translate a shared set of setting words into each side's own names and call its
// controls, without printing a tile.
std::ostream& out() { return VeltHostProcess::out(); }

const char* yesNo(bool on) { return on ? "yes" : "no"; }

// The number also appears as text in the line printVideo writes about this setting, so the two
// have to change together.
constexpr vpref::vPolicyId kMirrorSetting = 241;

// The meeting's option names behind the words a script uses.
const std::map<std::string, std::string>& meetingSettings() {
  // The keys are what conference-set and conference-lock accept, and they match the keys of
  // serviceSettings(). Keeping both tables to the same nine words lets a script switch sides by
  // changing just the command.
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
  // The values are passed on as strings, so a misspelt one still compiles. The word
  // low-light-level, for example, leads to SetLightAdaptionManualValue here and to LowLightLevel
  // on the meeting's side.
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

using velt_testing::AppearanceRow;

IVeltHostVideoTabHooks& videoTab() { return VeltHostProcess::hooks().area<IVeltHostVideoTabHooks>(); }

// Numbers print as the JSON answer printed them: a height's 258.0 keeps its point.
nlohmann::json number(double value) { return value; }

// The rows by the words scripts and the printout use, top to bottom.
constexpr std::pair<const char*, AppearanceRow> kRows[] = {{"touch-up", AppearanceRow::TouchUp},
                                                           {"low-light", AppearanceRow::LowLight},
                                                           {"portrait-lighting", AppearanceRow::PortraitLighting},
                                                           {"auto-framing", AppearanceRow::AutoFraming},
                                                           {"pose-correction", AppearanceRow::PoseCorrection}};

// Looks the word up in kRows by its text. An unknown word gives an empty optional, which the
// commands hand to the hook as it is, so the response to it is the hook's.
std::optional<AppearanceRow> rowNamed(const std::string& word) {
  for (const auto& [name, row] : kRows)
    if (word == name) return row;
  return std::nullopt;
}

// The reverse of rowNamed, over the same table, so a printed row name can be typed back into a
// command. A row missing from the table would print as an empty name.
const char* nameOf(AppearanceRow row) {
  for (const auto& [name, r] : kRows)
    if (r == row) return name;
  return "";
}

// Runs what the tile's act started, then prints the refusal or the tile.
template <class Answer>
bool refused(const Answer& answer) {
  // Runs before the answer is tested, so the effects are settled after a success as well as after
  // a refusal, and anything printed while settling comes ahead of the tile.
  VeltHostSettleEffects();
  // True means refused, the opposite of what a command returns; callers therefore write "if
  // (refused(answer)) return false".
  if (answer) return false;
  out() << "  " << answer.refusal() << "\n";
  return true;
}

// Prints rows in the order the tile lists them, then the heights.
bool printAppearance(const IVeltHostVideoTabHooks::AppearanceAnswer& answer) {
  if (refused(answer)) return false;
  const auto& tile = answer.value();
  out() << "  Appearance tile:\n";
  for (const auto& r : tile.rows) {
    // A hidden row is still printed, marked hidden, so a script can check its state. Such a line
    // might begin "low-light hidden: on no, enabled yes".
    out() << "    " << nameOf(r.row) << (r.shown ? "" : " hidden") << ": on " << yesNo(r.on) << ", enabled "
          << yesNo(r.enabled) << ", \"" << r.title << "\"";
    if (!r.help.empty()) out() << ", help \"" << r.help << "\"";
    out() << "\n";
    // Two conditions: the row must have a slider at all, and that slider must be showing. A slider
    // that exists but is not shown leaves no line.
    if (r.slider && r.slider->shown)
      out() << "      slider " << r.slider->value << ", enabled " << yesNo(r.slider->enabled) << "\n";
    // The mode belongs to the tile and not to a row, so it is printed beneath the low-light row,
    // which it concerns.
    if (r.row == AppearanceRow::LowLight && tile.mode.shown)
      out() << "      mode \"" << tile.mode.selected << "\", enabled " << yesNo(tile.mode.enabled)
            << ", menu appearance " << tile.mode.menuAppearance << "\n";
  }
  out() << "    stacked " << number(tile.stacked) << " high, the manager asks " << number(tile.height) << "\n";
  return true;
}

// The switch has no default, which lets a compiler that checks enum switches point out an event
// added later. The return after it covers a value outside the four cases.
const char* nameOf(velt_testing::VideoEvent event) {
  switch (event) {
    case velt_testing::VideoEvent::Start:
      return "startPreview";
    case velt_testing::VideoEvent::Stop:
      return "stopPreview";
    case velt_testing::VideoEvent::Update:
      return "updatePreview";
    case velt_testing::VideoEvent::Mirror:
      return "onChangeMirror";
  }
  return "";
}

// Prints the tile, then the preview broadcasts that came with the answer, then the user's mirror
// setting if the policy store has a value for it.
bool printVideo(const IVeltHostVideoTabHooks::VideoAnswer& answer) {
  if (refused(answer)) return false;
  // A reference into the answer. The callers pass a temporary, which lives until this function has
  // returned, so the tile must not be kept beyond that.
  const auto& tile = answer.value().tile;
  out() << "  Video tile, " << number(tile.height) << " high at " << number(tile.width) << ", cameras "
        << (tile.popUpEnabled ? "enabled" : "greyed") << ":\n";
  // A camera may come without an id, in which case (no id) is printed and the columns still line
  // up with the selected mark.
  for (const auto& c : tile.cameras)
    out() << "    " << (c.selected ? "* " : "  ") << "\"" << c.name << "\" " << c.id.value_or("(no id)") << "\n";
  // Points at the tile's boxes to avoid copying them and fixes their printed order. The names are
  // the words boxNamed accepts for video-check.
  const std::pair<const char*, const velt_testing::VideoTileCheckBox*> boxes[] = {
      {"hd", &tile.hd}, {"ratio", &tile.ratio}, {"mirror", &tile.mirror}};
  // An x in the brackets means the box is on. One that is on but cannot be clicked prints as "[x]
  // hd greyed" followed by its title.
  for (const auto& [name, b] : boxes)
    out() << "    [" << (b->on ? "x" : " ") << "] " << name << (b->enabled ? "" : " greyed") << " \"" << b->title
          << "\"\n";
  const auto& heard = answer.value().broadcasts;
  // With no broadcasts the whole line is left out, so its absence means the answer reported none.
  if (!heard.empty()) {
    out() << "  the previews heard:";
    for (auto event : heard) out() << " " << nameOf(event);
    out() << "\n";
  }
  // The meeting mirrors by the user's setting; the main process by the service's.
  if (auto mirror = PolicyStore::shared().value(kMirrorSetting)) out() << "  user setting 241 is " << *mirror << "\n";
  return true;
}

// An unknown word becomes an empty optional, and video-check passes that to the hook where it
// could have returned false itself.
std::optional<velt_testing::VideoTileBox> boxNamed(const std::string& word) {
  if (word == "hd") return velt_testing::VideoTileBox::Hd;
  if (word == "ratio") return velt_testing::VideoTileBox::Ratio;
  if (word == "mirror") return velt_testing::VideoTileBox::Mirror;
  return std::nullopt;
}

// Handled like boxNamed: anything but auto or manual goes to the hook as an empty optional.
std::optional<velt_testing::LowLightMode> modeNamed(const std::string& word) {
  if (word == "auto") return velt_testing::LowLightMode::Auto;
  if (word == "manual") return velt_testing::LowLightMode::Manual;
  return std::nullopt;
}

// Writes option on success and leaves it untouched on failure, so callers must stop when this
// returns false. On failure it prints the accepted words, in the map's sorted order, to help
// whoever typed the command.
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
          // Past this test the list is either empty or holds just appear, which is why !a.empty()
          // is enough to tell the hook whether to scroll the tile away and back.
          if (a.size() > 1 || (a.size() == 1 && a[0] != "appear")) return false;
          return printVideo(videoTab().videoTile(!a.empty()));
        }}},
      {"video-camera",
       {"video-camera <name>", "chooses a camera in the Video tile's pop-up by its name",
        [](auto& a) {
          // The words are joined into one name so that a camera name containing spaces can be
          // typed without quoting. Testing the joined result also covers a command with no words.
          auto name = velt_host::joinedName(a);
          if (name.empty()) return false;
          if (!VeltHostProcess::sendable(name)) {
            // This path returns without reaching printVideo, which would have settled the effects,
            // so it does so itself and ends in the same state as the other tile commands.
            VeltHostSettleEffects();
            return false;
          }
          return printVideo(videoTab().pickCamera(name));
        }}},
      {"video-check",
       {"video-check hd|ratio|mirror", "clicks a box of the Video tile",
        [](auto& a) {
          if (a.size() != 1) return false;
          return printVideo(videoTab().check(boxNamed(a[0])));
        }}},
      {"appearance-tile",
       {"appearance-tile",
        "scrolls the Appearance tile out of view and back (it reads its process's settings) and prints it",
        [](auto& a) {
          if (!a.empty()) return false;
          return printAppearance(videoTab().appearanceTile());
        }}},
      {"appearance-toggle",
       {"appearance-toggle <row>", "flips a row's toggle of the Appearance tile (touch-up, low-light, ...)",
        [](auto& a) {
          if (a.size() != 1) return false;
          return printAppearance(videoTab().toggle(rowNamed(a[0])));
        }}},
      {"appearance-slider",
       {"appearance-slider <row> <value>", "moves a slider of the Appearance tile and lets go of it",
        [](auto& a) {
          long value;
          // The value is read as a whole number and then widened for the hook, so 40 arrives as
          // 40.0 while a word that is not a number ends the command before the slider moves.
          if (a.size() != 2 || !velt_host::toInt(a[1], value)) return false;
          return printAppearance(videoTab().slide(rowNamed(a[0]), static_cast<double>(value)));
        }}},
      {"appearance-mode",
       {"appearance-mode auto|manual", "chooses the low-light mode of the Appearance tile",
        [](auto& a) {
          if (a.size() != 1) return false;
          return printAppearance(videoTab().setLowLight(modeNamed(a[0])));
        }}},
      {"conference-set",
       {"conference-set <setting> <value>", "the meeting's host sets a camera-appearance setting (touch-up 1)",
        [](auto& a) {
          long value;
          std::string option;
          // The number is checked before the name, so "touch-up x" returns false with no message,
          // while an unknown setting with a good number prints the list of settings.
          if (a.size() != 2 || !velt_host::toInt(a[1], value)) return false;
          if (!meetingSetting(a[0], option)) return false;
          egret_controls::setVideoSetting(option, static_cast<int>(value));
          return true;
        }}},
      {"conference-lock",
       {"conference-lock <setting> on|off", "the meeting's host locks or frees a camera-appearance setting",
        [](auto& a) {
          std::string option;
          // Checked before the name is looked up, so below a[1] == "on" is a full test: false
          // there means the word was off.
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
          // Both service commands use kServiceScene, so the value set here and the mandatory flag
          // set by service-lock apply to the same scene.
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

// Registers the table during static initialisation. The handlers use no local state of commands(),
// so they stay valid after it has returned.
const bool kRegistered = VeltHostRegisterCommands(2800, commands());

}  // namespace
