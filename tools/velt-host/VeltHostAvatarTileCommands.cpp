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
#include "hooks/IVeltHostAvatarTilesHooks.h"

namespace {

// Works the avatar tiles and what surrounds them through the tile hooks, printing each answer or
// its refusal. Actions pass through settled, which runs the effects they started, while plain
// queries such as the mask ask the hooks directly. The name kept by menuTile links separate
// commands: avatar-menu records it, and a later menu choice uses it to look up the delete
// confirmation. Besides its own commands, the code adds a part to the shared alert handling and
// one to the shared menu choice.
std::ostream& out() { return VeltHostProcess::out(); }
IVeltHostAvatarTilesHooks& tiles() { return VeltHostProcess::hooks().area<IVeltHostAvatarTilesHooks>(); }
const char* yesNo(bool on) { return on ? "yes" : "no"; }

// Prints the refusal; true when there was one.
template <class T>
bool refused(const velt_testing::Result<T>& answer) {
  // True means failure, the reverse of the command handlers. Callers return false on it and read
  // the answer's value only after it has returned false.
  if (answer) return false;
  out() << "  " << answer.refusal() << "\n";
  return true;
}

// Asks the tiles, then runs what the ask started.
template <class Ask>
auto settled(Ask ask) {
  // The answer is taken first and returned unchanged after settling, so it shows what the hook
  // reported at the time of the call. Settling happens for refused asks too.
  auto answer = ask(tiles());
  VeltHostSettleEffects();
  return answer;
}

// An empty confirmation is a normal outcome, printed as such and not treated as a failure.
void printAlert(const IVeltHostAvatarTilesHooks::Confirmation& alert) {
  if (!alert) {
    out() << "  no confirmation\n";
    return;
  }
  out() << "  confirmation \"" << alert->text << "\", "
        << (alert->ownWindow ? "its own window" : "attached to the page's window") << "\n";
}

// A separator has no title to show, so it prints dashes and skips the rest. A disabled "Delete"
// with the tip "x" prints as: Delete (disabled) tip "x".
void printMenu(const std::vector<velt_testing::AvatarMenuEntry>& menu) {
  for (const auto& item : menu) {
    if (item.separator) {
      out() << "    ----\n";
      continue;
    }
    out() << "    " << item.title << (item.enabled ? "" : " (disabled)");
    if (!item.tip.empty()) out() << " tip \"" << item.tip << "\"";
    out() << "\n";
  }
}

// The tile whose menu was opened last, for the delete confirmation.
std::string& menuTile() {
  // Lives as long as the process and is created on first use. Empty means that no tile's menu has
  // been asked for, which chooseInEffectsMenu tests before it looks for a confirmation.
  static std::string name;
  return name;
}

}  // namespace

// Defined outside the unnamed namespace because the header declares it for other sources. The card
// and the web-settings tile are independent and optional; with neither, nothing is printed and the
// result is still true.
bool velt_host::printAvatarNotices() {
  auto answer = tiles().notices();
  if (refused(answer)) return false;
  if (const auto& card = answer.value().card)
    out() << "  signed-out card \"" << card->title << "\": \"" << card->text << "\", link \"" << card->link
          << "\", sign in shown " << yesNo(card->signIn) << "\n";
  if (const auto& web = answer.value().webSettings)
    out() << "  web-settings tile \"" << web->title << "\": \"" << web->leadIn << "\" [" << web->link << "]\n";
  return true;
}

namespace {

// The avatar tile's delete confirmation; false when none shows.
bool answerAvatarConfirmation(const std::string& button) {
  // A title that is not UTF-8 names none of its buttons; a later part says it was not sent.
  if (!VeltHostProcess::isUTF8(button)) return false;
  auto answer = settled([&](IVeltHostAvatarTilesHooks& t) { return t.answerDelete(button); });
  // The refusal is dropped without printing, unlike in the commands below: no confirmation here
  // only means that this part did not act.
  if (!answer) return false;
  // Shows the confirmation state the answer left behind, then the section, so the effect on the
  // tiles is visible at once.
  printAlert(answer.value());
  return velt_host::printAvatars();
}

// The one menu-choose command's second reading, after the profile menu's.
std::optional<bool> chooseInEffectsMenu(const std::string& title) {
  // Three outcomes matter to the caller: nullopt means the hook gave no answer to this title,
  // false means it refused and the reason was printed, and otherwise the result is that of
  // printing the section.
  auto answer = settled([&](IVeltHostAvatarTilesHooks& t) { return t.chooseInMenu(title); });
  if (!answer) return std::nullopt;
  if (refused(*answer)) return false;
  // A delete may wait on its confirmation.
  if (!menuTile().empty()) {
    // Both tests are needed: the first covers a refused query, the second a tile without a
    // confirmation. That keeps "no confirmation" from being printed after ordinary menu choices.
    auto alert = tiles().deleteAlert(menuTile());
    if (alert && alert.value()) printAlert(alert.value());
  }
  return velt_host::printAvatars();
}

VeltHostCommandList commands() {
  return {
      {"avatar-hover",
       {"avatar-hover <name>", "moves the pointer onto an avatar tile and prints its edit button and badge",
        [](auto& a) {
          if (a.empty()) return false;
          auto name = velt_host::joinedName(a);
          // The name is checked before the pointer is moved, so an unsendable one never reaches
          // the hook.
          if (!VeltHostProcess::sendable(name)) return false;
          auto answer = settled([&](IVeltHostAvatarTilesHooks& t) { return t.hover(name); });
          if (refused(answer)) return false;
          out() << "  edit button " << (answer.value().editButton ? "shown" : "hidden") << ", last-used badge "
                << (answer.value().lastUsedBadge ? "shown" : "hidden") << "\n";
          return true;
        }}},
      {"avatar-menu",
       {"avatar-menu <name>", "clicks an avatar tile's edit button and prints the menu it opens",
        [](auto& a) {
          if (a.empty()) return false;
          // Recorded before the menu is requested, since the hook call below reads the name from
          // here. It stays set after the menu is used and is replaced by the next avatar-menu.
          menuTile() = velt_host::joinedName(a);
          if (!VeltHostProcess::sendable(menuTile())) {
            // A rejected name must not linger, or a later menu choice would query a confirmation
            // for it.
            menuTile().clear();
            return false;
          }
          auto answer = settled([&](IVeltHostAvatarTilesHooks& t) { return t.openMenu(menuTile()); });
          if (refused(answer)) return false;
          out() << "  menu\n";
          printMenu(answer.value());
          return true;
        }}},
      {"home",
       {"home <folder>", "the user's home folder, where avatar thumbnails are written",
        [](auto& a) {
          if (a.size() != 1) return false;
          NSSetHomeDirectoryForTesting(a[0]);
          return true;
        }}},
      {"meeting-video",
       {"meeting-video <on|off|none>", "the local participant's video is sent, held back, or nobody takes part",
        [](auto& a) {
          if (a.size() != 1) return false;
          // "none" clears the participant altogether, which differs from "off", where a
          // participant exists but its video flag is 0.
          if (a[0] == "none") {
            egret_controls::setMySelf(std::nullopt);
            return true;
          }
          // Other words are turned away before the participant is touched. Past this point "on"
          // gives the status {0, 1, 0, 0, 0} and "off" gives all zeros.
          if (a[0] != "on" && a[0] != "off") return false;
          egret_controls::setMySelf(BskUserVideoStatus{0, a[0] == "on" ? 1 : 0, 0, 0, 0});
          return true;
        }}},
      {"web-settings",
       {"web-settings", "clicks the web-settings tile's link and prints what the conference or the service was asked",
        [](auto& a) {
          if (!a.empty()) return false;
          auto answer = settled([](IVeltHostAvatarTilesHooks& t) { return t.clickWebSettings(); });
          if (refused(answer)) return false;
          if (answer.value().asked.empty()) out() << "  nothing asked\n";
          for (const auto& call : answer.value().asked) out() << "  asked " << call << "\n";
          // The count is printed even when nothing was asked, so a script can tell a posted
          // notification from a direct request.
          out() << "  \"Noti_Open_Browser\" posted " << answer.value().notes << " time(s)\n";
          return true;
        }}},
      {"learn-more",
       {"learn-more", "clicks the signed-out card's Learn more and prints the address opened",
        [](auto& a) {
          if (!a.empty()) return false;
          auto answer = settled([](IVeltHostAvatarTilesHooks& t) { return t.clickLearnMore(); });
          if (refused(answer)) return false;
          if (answer.value().empty()) out() << "  nothing opened\n";
          for (const auto& url : answer.value()) out() << "  opened " << url << "\n";
          return true;
        }}},
      {"mask",
       {"mask", "prints the mask over the host page while the avatar editor is open",
        [](auto& a) {
          if (!a.empty()) return false;
          auto answer = tiles().mask();
          if (refused(answer)) return false;
          // Two layers are unpacked here: a refusal was handled above, and an empty value now
          // means there is no mask, which counts as success.
          const auto& mask = answer.value();
          if (!mask) {
            out() << "  no mask\n";
            return true;
          }
          out() << "  mask " << (mask->shown ? "shown" : "hidden") << ", white at alpha " << mask->alpha
                << ", pointer monitor " << yesNo(mask->pointerMonitor) << ", key monitor " << yesNo(mask->keyMonitor)
                << "\n";
          return true;
        }}},
      {"mask-key",
       {"mask-key [cmd-]<key>", "types a key into the page under the mask and prints whether it gets through",
        [](auto& a) {
          long code = 0;
          unsigned long long flags = 0;
          // The size test guards a[0], and keyCodeOf fills both code and flags, so neither is used
          // unless the key was recognised.
          if (a.size() != 1 || !velt_host::keyCodeOf(a[0], code, flags)) return false;
          auto answer = tiles().maskKey(static_cast<std::uint16_t>(code), static_cast<std::uint64_t>(flags));
          if (refused(answer)) return false;
          // The hook's true means the key passed the mask. Both outcomes are successful commands;
          // the difference shows only in the text.
          out() << "  " << (answer.value() ? "reaches the page" : "swallowed by the mask") << "\n";
          return true;
        }}},
  };
}

// Static initialisation registers the commands; the constant itself carries no other information.
const bool kRegistered = VeltHostRegisterCommands(3100, commands());

// After a background tile's confirmation.
const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(
    300, {{}, [](const std::string& title) { return VeltHostPartActedOrNone(answerAvatarConfirmation(title)); }, {}});

// Hands the function to the shared menu-choice command. Its nullopt has to stay distinct from
// false, because only false stands for a choice that was refused.
const bool kMenuPart = VeltHostParts<VeltHostMenuChoicePart>::add(100, {chooseInEffectsMenu});

}  // namespace
