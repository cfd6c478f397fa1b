// velt-host commands for the tiles of the Avatars part of the effects page:
// an avatar tile's edit button, its menu and delete confirmation, the kit's
// menu on screen, the local participant's video, the signed-out card, the
// web-settings tile and the mask over a host page while the editor is open.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "Foundation/NSPathUtilities.h"
#include "VeltHostAlertCommands.h"
#include "VeltHostAvatars.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostMenuChooseCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
constexpr auto failed = VeltHostPrintedEffectsError;
const char* yesNo(bool on) { return on ? "yes" : "no"; }

void printAlert(const nlohmann::json& alert) {
  if (alert.is_null()) {
    out() << "  no confirmation\n";
    return;
  }
  out() << "  confirmation \"" << alert["text"].get<std::string>() << "\", "
        << (alert["ownWindow"].get<bool>() ? "its own window" : "attached to the page's window") << "\n";
}

void printMenu(const nlohmann::json& menu) {
  for (const auto& item : menu) {
    if (item.contains("separator")) {
      out() << "    ----\n";
      continue;
    }
    out() << "    " << item["title"].get<std::string>() << (item["enabled"].get<bool>() ? "" : " (disabled)");
    if (!item["tip"].get<std::string>().empty()) out() << " tip \"" << item["tip"].get<std::string>() << "\"";
    out() << "\n";
  }
}

// The tile whose menu was opened last, for the delete confirmation.
std::string& menuTile() {
  static std::string name;
  return name;
}

}  // namespace

bool velt_host::printAvatarNotices() {
  auto answer = VeltHostAskEffects({{"op", "avatar-notices"}});
  if (failed(answer)) return false;
  if (const auto& card = answer["card"]; !card.is_null())
    out() << "  signed-out card \"" << card["title"].get<std::string>() << "\": \"" << card["text"].get<std::string>()
          << "\", link \"" << card["link"].get<std::string>() << "\", sign in shown " << yesNo(card["signIn"].get<bool>())
          << "\n";
  if (const auto& web = answer["webSettings"]; !web.is_null())
    out() << "  web-settings tile \"" << web["title"].get<std::string>() << "\": \"" << web["leadIn"].get<std::string>()
          << "\" [" << web["link"].get<std::string>() << "]\n";
  return true;
}

namespace {

// The avatar tile's delete confirmation; false when none shows.
bool answerAvatarConfirmation(const std::string& button) {
  auto answer = VeltHostAskEffectsSettled({{"op", "avatar-alert"}, {"button", button}});
  if (answer.contains("error")) return false;
  printAlert(answer["alert"]);
  return velt_host::printAvatars();
}

// The one menu-choose command's second reading, after the profile menu's.
std::optional<bool> chooseInEffectsMenu(const std::string& title) {
  nlohmann::json answer = VeltHostAskEffectsSettled({{"op", "menu-choose"}, {"title", title}});
  if (answer.value("error", std::string()) == "no menu on screen") return std::nullopt;
  if (failed(answer)) return false;
  // A delete may wait on its confirmation.
  if (!menuTile().empty()) {
    auto alert = VeltHostAskEffects({{"op", "avatar-delete-alert"}, {"name", menuTile()}});
    if (!alert.contains("error") && !alert["alert"].is_null()) printAlert(alert["alert"]);
  }
  return velt_host::printAvatars();
}

VeltHostCommandList commands() {
  return {
      {"avatar-hover",
       {"avatar-hover <name>", "moves the pointer onto an avatar tile and prints its edit button and badge",
        [](auto& a) {
          if (a.empty()) return false;
          nlohmann::json answer = VeltHostAskEffectsSettled({{"op", "avatar-hover"}, {"name", velt_host::joinedName(a)}});
          if (failed(answer)) return false;
          out() << "  edit button " << (answer["editButton"].get<bool>() ? "shown" : "hidden") << ", last-used badge "
                << (answer["badge"].get<bool>() ? "shown" : "hidden") << "\n";
          return true;
        }}},
      {"avatar-menu",
       {"avatar-menu <name>", "clicks an avatar tile's edit button and prints the menu it opens", [](auto& a) {
          if (a.empty()) return false;
          menuTile() = velt_host::joinedName(a);
          nlohmann::json answer = VeltHostAskEffectsSettled({{"op", "avatar-menu"}, {"name", menuTile()}});
          if (failed(answer)) return false;
          out() << "  menu\n";
          printMenu(answer["menu"]);
          return true;
        }}},
      {"home",
       {"home <folder>", "the user's home folder, where avatar thumbnails are written", [](auto& a) {
          if (a.size() != 1) return false;
          NSSetHomeDirectoryForTesting(a[0]);
          return true;
        }}},
      {"meeting-video",
       {"meeting-video <on|off|none>", "the local participant's video is sent, held back, or nobody takes part",
        [](auto& a) {
          if (a.size() != 1) return false;
          if (a[0] == "none") {
            egret_controls::setMySelf(std::nullopt);
            return true;
          }
          if (a[0] != "on" && a[0] != "off") return false;
          egret_controls::setMySelf(BskUserVideoStatus{0, a[0] == "on" ? 1 : 0, 0, 0, 0});
          return true;
        }}},
      {"web-settings",
       {"web-settings", "clicks the web-settings tile's link and prints what the conference or the service was asked", [](auto& a) {
          if (!a.empty()) return false;
          nlohmann::json answer = VeltHostAskEffectsSettled({{"op", "web-settings"}});
          if (failed(answer)) return false;
          if (answer["asked"].empty()) out() << "  nothing asked\n";
          for (const auto& call : answer["asked"]) out() << "  asked " << call.get<std::string>() << "\n";
          out() << "  \"Noti_Open_Browser\" posted " << answer["notes"].get<int>() << " time(s)\n";
          return true;
        }}},
      {"learn-more",
       {"learn-more", "clicks the signed-out card's Learn more and prints the address opened", [](auto& a) {
          if (!a.empty()) return false;
          nlohmann::json answer = VeltHostAskEffectsSettled({{"op", "learn-more"}});
          if (failed(answer)) return false;
          if (answer["opened"].empty()) out() << "  nothing opened\n";
          for (const auto& url : answer["opened"]) out() << "  opened " << url.get<std::string>() << "\n";
          return true;
        }}},
      {"mask",
       {"mask", "prints the mask over the host page while the avatar editor is open", [](auto& a) {
          if (!a.empty()) return false;
          nlohmann::json answer = VeltHostAskEffects({{"op", "avatar-mask"}});
          if (failed(answer)) return false;
          const auto& mask = answer["mask"];
          if (mask.is_null()) {
            out() << "  no mask\n";
            return true;
          }
          out() << "  mask " << (mask["shown"].get<bool>() ? "shown" : "hidden") << ", white at alpha "
                << mask["alpha"].get<double>() << ", pointer monitor " << yesNo(mask["pointerMonitor"].get<bool>())
                << ", key monitor " << yesNo(mask["keyMonitor"].get<bool>()) << "\n";
          return true;
        }}},
      {"mask-key",
       {"mask-key [cmd-]<key>", "types a key into the page under the mask and prints whether it gets through",
        [](auto& a) {
          long code = 0;
          unsigned long long flags = 0;
          if (a.size() != 1 || !velt_host::keyCodeOf(a[0], code, flags)) return false;
          nlohmann::json answer = VeltHostAskEffects({{"op", "avatar-mask-key"}, {"code", code}, {"flags", flags}});
          if (failed(answer)) return false;
          out() << "  " << (answer["reaches"].get<bool>() ? "reaches the page" : "swallowed by the mask") << "\n";
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(3100, commands());

// After a background tile's confirmation.
const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(
    300, {{}, [](const std::string& title) { return VeltHostPartActedOrNone(answerAvatarConfirmation(title)); }, {}});

const bool kMenuPart = VeltHostParts<VeltHostMenuChoicePart>::add(100, {chooseInEffectsMenu});

}  // namespace
