// velt-host commands for the encryption outline (the identity's devices) and
// the backup-key panel.

#include <ostream>
#include <string>

#include "Foundation/NSRunLoop.h"
#include "VeltHostCommand.h"
#include "VeltHostEncryptHost.h"
#include "VeltHostProcess.h"
#include "VlPTKbCryptoNS/Controls.h"
#include "hooks/IVeltHostEncryptHooks.h"

using velt_host_encrypt::ensureEncryptionHost;
using velt_host_encrypt::toNumber;

namespace {

// Commands that drive the encryption list and the backup-key panel through the encryption hooks
// and print the state each act leaves. A command parses its words, makes one hook call and hands
// the answer to printOutline or printKeyPanel, which print either the state or the refusal and
// supply the command's result. The list is the exception: its identity may still be on its way, so
// e2ee-outline can ask twice, and it alone sets up the host side first. The key appears in the
// panel's output only as lengths.
std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostEncryptHooks& encrypt() { return VeltHostProcess::hooks().area<IVeltHostEncryptHooks>(); }

// Meant for an answer already known to hold no value. It always returns false, so a printer can
// return it directly as its own result.
template <class T>
bool printRefusal(const velt_testing::Result<T>& answer) {
  out() << "  " << answer.refusal() << "\n";
  return false;
}

// Prints the list: groups with their open state, rows with their texts and
// check boxes, then the unticked devices and the height.
bool printOutline(const IVeltHostEncryptHooks::OutlineAnswer& answer) {
  if (!answer) return printRefusal(answer);
  const auto& state = answer.value();
  for (const auto& row : state.rows) {
    // The sum is formed before the shift operators apply, so row 0 prints as 1. These are the
    // numbers that rowCommand takes.
    out() << "  " << row.row + 1 << (row.highlighted ? " >" : "  ");
    if (row.isGroup) {
      out() << " [" << (row.open ? "open" : "closed") << "] " << row.group << "\n";
      // A group line ends here, as the texts, check box and icon below are printed for devices
      // only.
      continue;
    }
    out() << "   " << row.title << " — " << row.description;
    // A box the row has but does not show is left out, so no brackets means there is nothing to
    // tick.
    if (row.hasCheckBox && row.checkBoxShown)
      out() << " (" << (row.ticked ? "ticked" : "unticked") << (row.checkBoxEnabled ? "" : ", disabled") << ")";
    if (row.hasCell) {
      out() << " icon at " << row.iconOffset;
      if (row.struck) out() << ", struck through";
      if (row.warning) out() << ", warning";
      if (row.focusBorder) out() << ", focus border";
    }
    out() << "\n";
  }
  out() << "  unticked: ";
  // Two empty cases are kept apart: "nil" when there is no list of unticked devices at all, "none"
  // when there is a list with nothing in it.
  if (!state.unticked) {
    out() << "nil";
  } else {
    bool first = true;
    // The comma operator clears the flag after each identifier is written, so a and b print as "a,
    // b". If the loop never runs, the flag is still set and "none" follows.
    for (const auto& id : *state.unticked) out() << (first ? "" : ", ") << id, first = false;
    if (first) out() << "none";
  }
  out() << "; height " << state.height << "\n";
  return true;
}

// A hidden button prints only "hidden", even when it is disabled. A shown one with the title Copy
// that is disabled gives "[Copy] disabled", and one without a title gives "shown".
std::string buttonText(const VeltHostKeyPanelButton& b) {
  if (!b.shown) return "hidden";
  return (b.title.empty() ? std::string("shown") : "[" + b.title + "]") + (b.enabled ? "" : " disabled");
}

// The panel's mode, texts and buttons, and per group only its length.
bool printKeyPanel(const VeltHostKeyPanelState& state) {
  // A closed panel is a valid state and not a failure, so key-state succeeds with nothing open.
  if (!state.open) {
    out() << "  no key panel\n";
    return true;
  }
  out() << "  mode " << (state.inputMode ? "input" : "show") << ": " << state.title << " — " << state.text << "\n";
  out() << "  cancel " << buttonText(state.cancel) << ", confirm " << buttonText(state.confirm)
        << (state.confirmLoading ? " loading" : "") << ", copy " << buttonText(state.copy)
        << (state.making ? ", making the key" : "") << "\n";
  out() << "  groups";
  for (auto n : state.groups) out() << " " << n;
  // A focus of 0 stands for no group. The pasteboard count is optional, so an empty text on it
  // would print "0 characters" and only a missing one prints "empty".
  out() << " (lengths); focus " << (state.focus ? std::to_string(state.focus) : "none") << "; "
        << (state.complete ? "complete" : "incomplete") << "; pasteboard "
        << (state.pasteboard ? std::to_string(*state.pasteboard) + " characters" : "empty") << "\n";
  return true;
}

bool printKeyPanel(const IVeltHostEncryptHooks::KeyPanelAnswer& answer) {
  return answer ? printKeyPanel(answer.value()) : printRefusal(answer);
}

// Shared by key-type and key-paste. The words after the group are joined with single spaces: "2 ab
// cd" sends the text "ab cd" to group 2. Unlike a row number, the group is passed on as given,
// with no shift.
bool keyTextCommand(bool paste, const std::vector<std::string>& a) {
  long group;
  if (a.size() < 2 || !toNumber(a[0], group)) return false;
  std::string text = a[1];
  for (std::size_t i = 2; i < a.size(); ++i) text += " " + a[i];
  if (!VeltHostProcess::sendable(text)) return false;
  return printKeyPanel(paste ? encrypt().pasteKey(group, text) : encrypt().typeKey(group, text));
}

bool rowCommand(bool tick, const std::vector<std::string>& a) {
  long row;
  if (a.size() != 1 || !toNumber(a[0], row)) return false;
  // Rows are counted from 1 in the output and from 0 in the hooks, so row 3 goes out as 2.
  return printOutline(tick ? encrypt().tickOutlineRow(row - 1) : encrypt().clickOutlineRow(row - 1));
}

VeltHostCommandList commands() {
  return {
      {"key-panel",
       {"key-panel <input|show>", "opens the backup-key panel over the main application's window",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "input" && a[0] != "show")) return false;
          return printKeyPanel(encrypt().openKeyPanel(a[0] == "input"));
        }}},
      {"key-generated",
       {"key-generated", "gives the panel a fresh key from the key-backup service",
        [](auto&) { return printKeyPanel(encrypt().keyGenerated(kb_controls::generatedKey())); }}},
      {"key-type",
       {"key-type <group> <text>", "types the text into a group of the key, one character at a time",
        [](auto& a) { return keyTextCommand(false, a); }}},
      {"key-paste",
       {"key-paste <group> <text>", "pastes the text into a group of the key",
        [](auto& a) { return keyTextCommand(true, a); }}},
      {"key-copy",
       {"key-copy", "clicks the panel's copy button", [](auto&) { return printKeyPanel(encrypt().copyKey()); }}},
      {"key-confirm",
       {"key-confirm", "clicks the panel's confirm button",
        [](auto&) { return printKeyPanel(encrypt().confirmKey()); }}},
      {"key-cancel",
       {"key-cancel", "clicks the panel's Cancel button", [](auto&) { return printKeyPanel(encrypt().cancelKey()); }}},
      {"key-state",
       {"key-state", "prints the backup-key panel (the key only as lengths)",
        [](auto&) { return printKeyPanel(encrypt().keyPanel()); }}},
      {"kb-account",
       {"kb-account <file>", "the key-backup service answers from an account file of its kit (reviews.json)",
        [](auto& a) {
          // Takes a bare file name only: a word with a slash is rejected before the fixture path
          // is built.
          if (a.size() != 1 || a[0].find('/') != std::string::npos) return false;
          std::string error;
          if (kb_controls::loadAccountFromFile(kb_controls::accountFixture(a[0]), &error)) return true;
          out() << "  " << error << "\n";
          return false;
        }}},
      {"e2ee-outline",
       {"e2ee-outline <window-type>", "shows the encryption list for the service's identity and prints it",
        [](auto& a) {
          long type;
          if (a.size() != 1 || !toNumber(a[0], type)) return false;
          ensureEncryptionHost();
          // An empty optional means there is no answer yet, which is different from an answer that
          // holds a refusal. Only the first leads to running the main loop and asking a second
          // time.
          auto state = encrypt().showOutline(type);
          if (!state) {  // the identity is on its way from the service
            NSRunLoop::mainRunLoop().runUntilIdle();
            state = encrypt().showOutline(type);
          }
          // Still on its way: an empty list.
          return printOutline(state ? *state : IVeltHostEncryptHooks::OutlineAnswer(VeltHostEncryptOutline{}));
        }}},
      {"e2ee-outline-click",
       {"e2ee-outline-click <row>", "clicks row n of the list (from 1)", [](auto& a) { return rowCommand(false, a); }}},
      {"e2ee-outline-tick",
       {"e2ee-outline-tick <row>", "ticks or unticks the device of row n",
        [](auto& a) { return rowCommand(true, a); }}},
      {"e2ee-outline-key",
       {"e2ee-outline-key <up|down|space|tab>", "presses a key in the list",
        [](auto& a) {
          if (a.size() != 1) return false;
          // A word that is not one of the four keys becomes nullopt and still goes to the hook,
          // whose answer decides what is printed.
          return printOutline(encrypt().outlineKey(velt_host_encrypt::listKeyNamed(a[0])));
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(2000, commands());

}  // namespace
