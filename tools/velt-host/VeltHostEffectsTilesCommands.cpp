// velt-host commands for the tiles of the Background & Effects page: the
// pointer over a tile and the popover it opens, a background's remove
// button, its confirmation and the ask-before-deleting flag.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Foundation/NSRunLoop.h"
#include "VeltHostAlertCommands.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostEffectsTilesHooks.h"

namespace {

// Commands that act on one tile and print what the page shows afterwards. Names are parsed and
// checked with sendable before they reach the hooks; each act then goes through settled, which
// runs the main queue before anything is printed. Refusals of hover, remove and focus are printed
// by failed, while answerBackgroundConfirmation stays silent on a refusal and leaves the message
// to its caller. That silence lets the alert part at the end of the file use the same function to
// report that it had nothing to act on.
std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostEffectsTilesHooks& tiles() { return VeltHostProcess::hooks().area<IVeltHostEffectsTilesHooks>(); }

// Runs what the act posted to the main queue before printing.
template <class Answer>
Answer settled(Answer answer) {
  // The hook call is the argument, so it has already finished when this runs. What the queued work
  // prints therefore comes out ahead of the command's own lines, and the answer is handed back as
  // the hook made it.
  NSRunLoop::mainRunLoop().runUntilIdle();
  return answer;
}

// Prints the refusal; true when there was one.
template <class T>
bool failed(const velt_testing::Result<T>& answer) {
  if (answer) return false;
  out() << "  " << answer.refusal() << "\n";
  return true;
}

void printPopover(const std::optional<VeltHostEffectsPopover>& p) {
  if (!p) {
    out() << "  no popover\n";
    return;
  }
  out() << "  popover \"" << p->content << "\"";
  if (!p->link.empty()) out() << ", link " << p->link;
  if (p->key) out() << ", key";
  if (p->closing) out() << ", closes after the delay";
  out() << "\n";
}

void printConfirmation(const VeltHostEffectsTileConfirmation& answer) {
  // An answer without an alert is still a success: the flag below prints either way, which shows a
  // removal that went through without asking.
  if (const auto& alert = answer.alert) {
    out() << "  confirmation \"" << alert->message << "\", do not ask " << (alert->ticked ? "ticked" : "clear") << ", "
          << (alert->ownWindow ? "its own window" : "attached to the page's window") << (alert->key ? ", key" : "")
          << "\n";
  } else {
    out() << "  no confirmation\n";
  }
  // The flag has three states, so emptiness is tested before the value is read: empty prints "no
  // interface", true "yes", false "no".
  out() << "  ask before deleting: " << (!answer.ask ? "no interface" : *answer.ask ? "yes" : "no") << "\n";
  // Left out when the answer does not say whether the tile is still there; an empty optional is
  // not the same as "removed".
  if (answer.stillShown) out() << "  " << (*answer.stillShown ? "still shown" : "removed") << "\n";
}

// A background tile's confirmation; false when none shows.
bool answerBackgroundConfirmation(VeltHostTileConfirmationAction action, const std::string& button) {
  // Returns false both for a button title that cannot be sent and for a refusal, without printing
  // which.
  if (!VeltHostProcess::sendable(button)) return false;
  auto answer = settled(tiles().confirmation(action, button));
  if (!answer) return false;
  printConfirmation(answer.value());
  return true;
}

VeltHostCommandList commands() {
  return {
      {"effects-hover",
       {"effects-hover <section> <tile>|none", "moves the pointer onto a tile, or away, and prints the popover",
        [](auto& a) {
          if (a.empty()) return false;
          std::string section, tile;
          // Only a lone "none" means away from the tiles; section and tile then both stay empty
          // and go to the hook that way. With more words, "none" is read as the start of a section
          // name.
          if (!(a.size() == 1 && a[0] == "none")) {
            std::size_t rest = 0;
            section = velt_host::leadingName(a, rest);
            tile = velt_host::joinedName(a, rest);
            if (tile.empty()) return false;
          }
          if (!VeltHostProcess::sendable(section) || !VeltHostProcess::sendable(tile)) return false;
          auto answer = settled(tiles().hover(section, tile));
          if (failed(answer)) return false;
          printPopover(answer.value());
          return true;
        }}},
      {"effects-remove",
       {"effects-remove <name>", "clicks the remove button of the background of that name, as the user does",
        [](auto& a) {
          if (a.empty()) return false;
          auto name = velt_host::joinedName(a);
          if (!VeltHostProcess::sendable(name)) return false;
          auto answer = settled(tiles().pressRemove(name));
          if (failed(answer)) return false;
          printConfirmation(answer.value());
          return true;
        }}},
      {"alert-check",
       {"alert-check", "ticks the check box of the alert on screen",
        [](auto& a) {
          if (!a.empty()) return false;
          if (answerBackgroundConfirmation(VeltHostTileConfirmationAction::Check, "")) return true;
          out() << "  no alert with a check box is shown\n";
          return false;
        }}},
      {"effects-focus",
       {"effects-focus <section> <tile> remove", "moves the keyboard onto a background tile's remove button",
        [](auto& a) {
          // The length is tested first, so back() is never called on an empty list. Three words
          // are the least that can name a section, a tile and the action.
          if (a.size() < 3 || a.back() != "remove") return false;
          // Drops the closing "remove" so that it does not become part of the tile's name:
          // "Backgrounds Blur remove" leaves "Backgrounds Blur" to be split in two.
          std::vector<std::string> words(a.begin(), a.end() - 1);
          std::size_t rest = 0;
          auto section = velt_host::leadingName(words, rest);
          auto tile = velt_host::joinedName(words, rest);
          if (tile.empty()) return false;
          if (!VeltHostProcess::sendable(section) || !VeltHostProcess::sendable(tile)) return false;
          auto answer = settled(tiles().focus(section, tile));
          if (failed(answer)) return false;
          out() << "  remove button " << (answer.value().focused ? "focused" : "not focused") << ", "
                << (answer.value().shown ? "shown" : "hidden") << "\n";
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(2600, commands());

// After the Audio page's alert.
const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(
    200,
    {{},
     [](const std::string& title) {
       // Click passes the title on as the button to press; Check and Escape pass an empty one.
       return VeltHostPartActedOrNone(answerBackgroundConfirmation(VeltHostTileConfirmationAction::Click, title));
     },
     [] { return VeltHostPartActedOrNone(answerBackgroundConfirmation(VeltHostTileConfirmationAction::Escape, "")); }});

}  // namespace
