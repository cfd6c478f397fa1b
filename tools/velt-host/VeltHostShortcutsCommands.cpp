// velt-host commands that work the Keyboard Shortcuts page as its user
// would: record, clear and globalise shortcuts, restore the defaults and
// click rows. Each prints the page afterwards.

#include <ostream>
#include <string>

#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostRecordCommand.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostShortcutsHooks.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostShortcutsHooks& shortcuts() { return VeltHostProcess::hooks().area<IVeltHostShortcutsHooks>(); }

// One line per row: groups with their open state; entries with their
// combination, a "!" for the warning icon, the conflict mark and the global
// box; then the error line.
bool printPage(const IVeltHostShortcutsHooks::State& answer) {
  if (!answer) {
    out() << "  " << answer.refusal() << "\n";
    return false;
  }
  const auto& state = answer.value();
  for (const auto& row : state.rows) {
    out() << "  " << row.row + 1 << (row.selected ? " >" : "  ");
    if (row.isGroup) {
      out() << " [" << (row.open ? "open" : "closed") << "] " << row.group << "\n";
      continue;
    }
    out() << (row.warning ? " ! " : "   ") << row.entry << " \"" << row.label << "\" "
          << (row.combo.empty() ? "(none)" : row.combo);
    if (row.conflict) out() << " conflict";
    if (!row.editable) out() << " fixed";
    if (row.global)
      out() << " global " << (row.global->checked ? "[x]" : "[ ]") << (row.global->enabled ? "" : " disabled");
    out() << "\n";
  }
  out() << "  error line: " << (state.errorLine ? "\"" + *state.errorLine + "\"" : "hidden") << "\n";
  if (!state.recorded) out() << "  not recorded\n";
  return true;
}

VeltHostCommandList commands() {
  return {
      {"shortcuts",
       {"shortcuts", "prints the Keyboard Shortcuts page (show 12 first)",
        [](auto&) { return printPage(shortcuts().state()); }}},
      {"clear",
       {"clear <entry>", "clears a shortcut's combination",
        [](auto& a) {
          if (a.size() != 1) return false;
          return VeltHostProcess::sendable(a[0]) && printPage(shortcuts().clear(a[0]));
        }}},
      {"global",
       {"global <entry> <on|off>", "ticks or unticks a shortcut's global box",
        [](auto& a) {
          if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return false;
          return VeltHostProcess::sendable(a[0]) && printPage(shortcuts().setGlobal(a[0], a[1] == "on"));
        }}},
      {"restore",
       {"restore", "clicks the page's restore button", [](auto&) { return printPage(shortcuts().restore()); }}},
      {"click-row",
       {"click-row <n>", "clicks row n of the shortcut list (from 1)",
        [](auto& a) {
          long row;
          if (a.size() != 1 || !velt_host::toInt(a[0], row)) return false;
          return printPage(shortcuts().clickRow(row - 1));
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(1000, commands());

// record <entry> <combo> records a shortcut.
const bool kRecordPart =
    VeltHostParts<VeltHostRecordPart>::add(100, {[](const std::string& entry, const std::string& combo) {
                                             if (!VeltHostProcess::sendable(entry) || !VeltHostProcess::sendable(combo))
                                               return std::optional<bool>(false);
                                             return std::optional<bool>(printPage(shortcuts().record(entry, combo)));
                                           }});

}  // namespace
