// velt-host commands for the tiles of the Background & Effects page: the
// pointer over a tile and the popover it opens, a background's remove
// button, its confirmation and the ask-before-deleting flag.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/NSRunLoop.h"
#include "VeltHostAlertCommands.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostLegacyHooks.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

nlohmann::json effects(const nlohmann::json& request) {
  auto answer = VeltHostProcess::ask(VeltHostLegacyHooks().virtualEffects, request);
  NSRunLoop::mainRunLoop().runUntilIdle();
  return answer;
}

constexpr auto failed = VeltHostPrintedEffectsError;

void printPopover(const nlohmann::json& p) {
  if (p.is_null()) {
    out() << "  no popover\n";
    return;
  }
  out() << "  popover \"" << p["content"].get<std::string>() << "\"";
  if (!p["link"].get<std::string>().empty()) out() << ", link " << p["link"].get<std::string>();
  if (p["key"].get<bool>()) out() << ", key";
  if (p["closing"].get<bool>()) out() << ", closes after the delay";
  out() << "\n";
}

void printConfirmation(const nlohmann::json& answer) {
  const auto& alert = answer["alert"];
  if (alert.is_null()) {
    out() << "  no confirmation\n";
  } else {
    out() << "  confirmation \"" << alert["message"].get<std::string>() << "\", do not ask "
          << (alert["ticked"].get<bool>() ? "ticked" : "clear") << ", "
          << (alert["ownWindow"].get<bool>() ? "its own window" : "attached to the page's window")
          << (alert["key"].get<bool>() ? ", key" : "") << "\n";
  }
  if (answer.contains("ask"))
    out() << "  ask before deleting: "
          << (answer["ask"].is_null() ? "no interface" : answer["ask"].get<bool>() ? "yes" : "no") << "\n";
  if (answer.contains("stillShown")) out() << "  " << (answer["stillShown"].get<bool>() ? "still shown" : "removed") << "\n";
}

// A background tile's confirmation; false when none shows.
bool answerBackgroundConfirmation(const std::string& action, const std::string& button) {
  auto answer = effects({{"op", "tile-alert"}, {"action", action}, {"button", button}});
  if (answer.contains("error")) return false;
  printConfirmation(answer);
  return true;
}

VeltHostCommandList commands() {
  return {
      {"effects-hover",
       {"effects-hover <section> <tile>|none", "moves the pointer onto a tile, or away, and prints the popover",
        [](auto& a) {
          if (a.empty()) return false;
          nlohmann::json request{{"op", "tile-hover"}, {"tile", ""}};
          if (!(a.size() == 1 && a[0] == "none")) {
            std::size_t rest = 0;
            request["section"] = velt_host::leadingName(a, rest);
            request["tile"] = velt_host::joinedName(a, rest);
            if (request["tile"].get<std::string>().empty()) return false;
          }
          auto answer = effects(request);
          if (failed(answer)) return false;
          printPopover(answer["popover"]);
          return true;
        }}},
      {"effects-remove",
       {"effects-remove <name>", "clicks the remove button of the background of that name, as the user does",
        [](auto& a) {
          if (a.empty()) return false;
          auto answer = effects({{"op", "tile-remove"}, {"name", velt_host::joinedName(a)}});
          if (failed(answer)) return false;
          printConfirmation(answer);
          return true;
        }}},
      {"alert-check",
       {"alert-check", "ticks the check box of the alert on screen", [](auto& a) {
          if (!a.empty()) return false;
          if (answerBackgroundConfirmation("check", "")) return true;
          out() << "  no alert with a check box is shown\n";
          return false;
        }}},
      {"effects-focus",
       {"effects-focus <section> <tile> remove", "moves the keyboard onto a background tile's remove button",
        [](auto& a) {
          if (a.size() < 3 || a.back() != "remove") return false;
          std::vector<std::string> words(a.begin(), a.end() - 1);
          std::size_t rest = 0;
          auto section = velt_host::leadingName(words, rest);
          auto tile = velt_host::joinedName(words, rest);
          if (tile.empty()) return false;
          auto answer = effects({{"op", "tile-focus"}, {"section", section}, {"name", tile}});
          if (failed(answer)) return false;
          out() << "  remove button " << (answer["focused"].get<bool>() ? "focused" : "not focused") << ", "
                << (answer["shown"].get<bool>() ? "shown" : "hidden") << "\n";
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(2600, commands());

// After the Audio page's alert.
const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(
    200, {{},
          [](const std::string& title) { return VeltHostPartActedOrNone(answerBackgroundConfirmation("click", title)); },
          [] { return VeltHostPartActedOrNone(answerBackgroundConfirmation("escape", "")); }});

}  // namespace
