// velt-host commands for the user's hand on an encryption window: its view
// tree, the bar's buttons, the check boxes, the more-info panel and keys.

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "VeltHostCommand.h"
#include "VeltHostEncryptHost.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostEncryptHooks.h"

namespace {

// Drives an encryption window the way a user would and prints the window after each act. A command
// turns its words into a button, row, key or target, calls one hook and gets back either a value
// or a refusal. Hooks that answer with the window's state go straight to printWindow; acts on the
// list go through printWindowAfter, which asks for the state afresh. Refusals end in printRefusal,
// which prints the reason and makes the command return false.
std::ostream& out() { return VeltHostProcess::out(); }

// Given as the refusal when a script's word names no window, so that case reads like a window that
// isn't there.
constexpr const char* kNoWindow = "no encryption window shown";

IVeltHostEncryptHooks& encrypt() { return VeltHostProcess::hooks().area<IVeltHostEncryptHooks>(); }

// The rows are printed whether or not there is a header.
void printMoreInfo(const VeltHostEncryptMoreInfo& more) {
  if (more.headerShown)
    out() << "  header: " << more.headerTitle << " — " << more.headerText << (more.addKey ? " [add key]" : "") << "\n";
  else
    out() << "  no header\n";
  for (const auto& r : more.rows) out() << "  row " << r.title << ": " << r.desc << " (" << r.height << " high)\n";
}

// The switch has no default, so a compiler can warn when a new slot isn't handled. Empty leaves
// the switch and shares the final return with any value outside the list.
const char* slotName(VeltHostEncryptSlot slot) {
  switch (slot) {
    case VeltHostEncryptSlot::KeyPanel:
      return "key panel";
    case VeltHostEncryptSlot::MoreInfoPanel:
      return "more-info panel";
    case VeltHostEncryptSlot::Alert:
      return "alert";
    case VeltHostEncryptSlot::Other:
      return "another view";
    case VeltHostEncryptSlot::Empty:
      break;
  }
  return "empty";
}

// Returns false so that a caller can print and fail in one return statement. It reads refusal(),
// so call it once the answer has tested false.
template <class T>
bool printRefusal(const velt_testing::Result<T>& answer) {
  out() << "  " << answer.refusal() << "\n";
  return false;
}

bool printWindow(const IVeltHostEncryptHooks::WindowAnswer& answer) {
  if (!answer) return printRefusal(answer);
  const auto& state = answer.value();
  // A text of several lines stays on one.
  auto text = state.text;
  // Each line break becomes " / ", so "a" and "b" on two lines print as "a / b". The search
  // resumes at the replaced spot and still ends, because the replacement holds no line break. The
  // work is done on a copy, as the state is const.
  for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, " / ");
  out() << "  window " << (state.shown ? "shown" : "closed") << ", type " << state.type << ": " << state.title << " — "
        << text << "\n  buttons";
  for (const auto& b : state.buttons)
    out() << " [" << b.title << "]" << (b.enabled ? "" : " disabled") << (b.loading ? " loading" : "");
  out() << "\n  slot: " << slotName(state.slot);
  if (state.alert) out() << " \"" << *state.alert << "\"";
  out() << "\n";
  if (state.moreInfo) printMoreInfo(*state.moreInfo);
  for (const auto& t : state.toasts) out() << "  toast: " << t << "\n";
  return true;
}

// An act on the window's list answers the window after it.
template <class Answer>
bool printWindowAfter(const Answer& answer) {
  if (!answer) return printRefusal(answer);
  // The act's own answer isn't the window, so the state is read after the act succeeded. With
  // nullopt this is the topmost window, which may be another one than before if the act opened or
  // closed a window.
  return printWindow(encrypt().windowState(std::nullopt));
}

// The window a script names (nullopt for the topmost); false for a word
// that names no window.
bool targetNamed(const std::vector<std::string>& a, IVeltHostEncryptHooks::Target& target) {
  static const std::map<std::string, VeltHostEncryptWindow> kWindows = {{"settings", VeltHostEncryptWindow::Settings},
                                                                        {"main", VeltHostEncryptWindow::Main},
                                                                        {"escrow", VeltHostEncryptWindow::Escrow},
                                                                        {"outline", VeltHostEncryptWindow::Outline}};
  // The target is cleared first, so no word, or an empty one, succeeds with nullopt. An unknown
  // word returns false and also leaves the target empty.
  target.reset();
  if (a.empty() || a[0].empty()) return true;
  auto it = kWindows.find(a[0]);
  if (it == kWindows.end()) return false;
  target = it->second;
  return true;
}

// Accepts exactly one word that toInt can read. The number's range isn't checked here, so callers
// pass on what was typed, less one.
bool rowNumber(const std::vector<std::string>& a, long& row) { return a.size() == 1 && velt_host::toInt(a[0], row); }

VeltHostCommandList commands() {
  return {
      {"e2ee-open-settings",
       {"e2ee-open-settings", "the My Account page opens its encryption window over the Settings window",
        [](auto&) { return printWindow(encrypt().openSettings()); }}},
      {"e2ee-tree",
       {"e2ee-tree [settings|main|escrow]", "prints an encryption window's view tree (key fields as lengths)",
        [](auto& a) {
          if (a.size() > 1) return false;
          IVeltHostEncryptHooks::Target target;
          // The condition runs before either branch, so target is already filled in when
          // windowTree reads it. An unknown word becomes a refusal of the same type, and one path
          // below prints both kinds.
          auto answer = targetNamed(a, target) ? encrypt().windowTree(target)
                                               : velt_testing::Result<std::string>::refused(kNoWindow);
          if (!answer) return printRefusal(answer);
          // The tree is written as it comes, without an indent or a closing line break of its own.
          out() << answer.value();
          return true;
        }}},
      {"e2ee-window",
       {"e2ee-window [settings|main|escrow]", "prints an encryption window's content, buttons, slot and toasts",
        [](auto& a) {
          if (a.size() > 1) return false;
          IVeltHostEncryptHooks::Target target;
          return printWindow(targetNamed(a, target) ? encrypt().windowState(target)
                                                    : IVeltHostEncryptHooks::WindowAnswer::refused(kNoWindow));
        }}},
      {"e2ee-click",
       {"e2ee-click <cancel|enter|add|save>", "presses a button of the window's bar",
        [](auto& a) {
          if (a.size() != 1) return false;
          static const std::map<std::string, VeltHostEncryptBarButton> kButtons = {
              {"cancel", VeltHostEncryptBarButton::Cancel},
              {"enter", VeltHostEncryptBarButton::Enter},
              {"add", VeltHostEncryptBarButton::Add},
              {"save", VeltHostEncryptBarButton::Save}};
          auto it = kButtons.find(a[0]);
          // An unknown word isn't turned down here: it reaches the hook as nullopt, and whatever
          // the hook answers is printed.
          return printWindow(encrypt().press(it == kButtons.end() ? std::nullopt : std::optional(it->second)));
        }}},
      {"e2ee-tick",
       {"e2ee-tick <row>", "ticks or unticks the check box of row n (from 1)",
        [](auto& a) {
          long row;
          // Scripts count rows from 1 and the hook from 0, so row 1 is sent as 0. The && keeps row
          // from being read when no number was parsed.
          return rowNumber(a, row) && printWindowAfter(encrypt().tickOutlineRow(row - 1));
        }}},
      {"e2ee-more-info",
       {"e2ee-more-info <row>", "opens the more-info panel of row n and prints it",
        [](auto& a) {
          long row;
          return rowNumber(a, row) && printWindowAfter(encrypt().moreInfo(row - 1));
        }}},
      {"e2ee-add-key",
       {"e2ee-add-key", "presses the more-info header's add-key button",
        [](auto&) { return printWindow(encrypt().addKey()); }}},
      {"e2ee-done",
       {"e2ee-done", "presses the more-info panel's Done", [](auto&) { return printWindow(encrypt().done()); }}},
      {"e2ee-key",
       {"e2ee-key <up|down|space|tab|escape>", "presses a key in the encryption window",
        [](auto& a) {
          if (a.size() != 1) return false;
          // Escape has its own hook, which answers with the window's state. The other keys go to
          // the list, after which the state has to be asked for separately.
          if (a[0] == "escape") return printWindow(encrypt().escape());
          return printWindowAfter(encrypt().outlineKey(velt_host_encrypt::listKeyNamed(a[0])));
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(4200, commands());

}  // namespace
