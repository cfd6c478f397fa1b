// velt-host commands that work the Settings window as its user would: a page
// type with its context, a click on a side-bar row, a key press.

#include <cstdint>
#include <ostream>
#include <string>

#include "Dunlin/Controls.h"
#include "Foundation/NSJSONSerialization.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "VeltSettingEntry.h"
#include "hooks/IVeltHostWindowHooks.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
IVeltHostWindowHooks& window() { return VeltHostProcess::hooks().area<IVeltHostWindowHooks>(); }
const VeltSettingEntryPoints& module() { return VeltHostProcess::module(); }

// The tab shown and where the hover mark is, rows counted from 1.
void printSideBar() {
  // Asked for afresh on each print, so the output follows the window as it is after the command
  // acted.
  auto bar = window().sideBar();
  if (!bar) {
    out() << "  window closed\n";
    return;
  }
  const auto& rows = bar->rows;
  // Takes a row counted from 0 and answers 0 for one outside the list, so a selection of -1 prints
  // as row 0 (tab 0) instead of indexing before the first element.
  auto tabAt = [&](std::int64_t row) {
    return row >= 0 && row < static_cast<std::int64_t>(rows.size()) ? rows[static_cast<std::size_t>(row)] : 0;
  };
  auto selected = bar->selectedRow, hovered = bar->hoveredRow;
  out() << "  row " << selected + 1 << " selected (tab " << tabAt(selected) << ")";
  if (hovered >= 0) out() << ", hover on row " << hovered + 1 << " (tab " << tabAt(hovered) << ")";
  out() << "\n";
}

VeltHostCommandList commands() {
  return {
      {"show-type",
       {"show-type <page-type> [json]", "the host shows Settings by page type, with a context",
        [](auto& a) {
          long type;
          if (a.empty() || !velt_host::toInt(a[0], type)) return false;
          std::string context;
          // The script's words were split at spaces, so a JSON context that holds spaces comes
          // back as several words and is joined again with single spaces.
          for (std::size_t i = 1; i < a.size(); ++i) context += (i > 1 ? " " : "") + a[i];
          if (!context.empty() && !NSJSONSerialization::JSONObjectWithData(context)) {
            out() << "  bad JSON context\n";
            return false;
          }
          // Counted before the page is shown, so that only the scrolls this command causes are
          // printed afterwards.
          auto scrolls = dunlin_controls::scrollRequests().size();
          // No context goes in as null, not as an empty string. The pointer belongs to the local
          // string and is valid only until this command returns.
          module().showSettingWithType(static_cast<int>(type), context.empty() ? nullptr : context.c_str());
          printSideBar();
          velt_host::printScrollsSince(scrolls);  // a deep link scrolls the page it opens
          return true;
        }}},
      {"select",
       {"select <row>", "clicks side-bar row n (from 1); prints the tab shown",
        [](auto& a) {
          long row;
          if (a.size() != 1 || !velt_host::toInt(a[0], row)) return false;
          // The script counts from 1 and the hook from 0: "select 1" clicks row 0. No range is
          // checked here; the hook answers false for a row it cannot click.
          if (!window().clickSideBarRow(row - 1)) {
            out() << "  no such row on screen\n";
            return false;
          }
          printSideBar();
          return true;
        }}},
      {"key",
       {"key [shift-|ctrl-|alt-|cmd-]<down|up|space|return|escape|tab|left|right|q|w|code>",
        "presses a key in the key window (the Settings window or another)",
        [](auto& a) {
          long code;
          unsigned long long flags = 0;
          if (a.size() != 1 || !velt_host::keyCodeOf(a[0], code, flags)) return false;
          auto where = window().pressKey(static_cast<std::uint16_t>(code), flags);
          if (where == VeltHostKeyWindow::None) {
            out() << "  no Settings window on screen\n";  // nor another with the keyboard
            return false;
          }
          // The press may have closed the window; printSideBar then finds no side bar and says so.
          if (where == VeltHostKeyWindow::Settings) printSideBar();
          if (where == VeltHostKeyWindow::Other) out() << "  pressed in another window\n";
          return true;
        }}},
  };
}

// The constant exists for its initialiser, which registers the commands while the program's
// statics are set up. The lambdas ask for the hooks only when a command runs, so building the list
// needs none of them yet.
const bool kRegistered = VeltHostRegisterCommands(200, commands());

}  // namespace
