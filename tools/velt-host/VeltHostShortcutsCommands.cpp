// velt-host commands that work the Keyboard Shortcuts page as its user
// would: record, clear and globalise shortcuts, restore the defaults and
// click rows. Each prints the page afterwards.

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "VeltHostCommand.h"
#include "VeltHostLegacyHooks.h"
#include "VeltHostProcess.h"
#include "VeltHostRecordCommand.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

// Through the module's tabs hook, whose shortcut operations answer the page.
nlohmann::json ask(const nlohmann::json& request) {
  return VeltHostProcess::ask(VeltHostLegacyHooks().tabsRequest, request);
}

// One line per row: groups with their open state; entries with their
// combination, a "!" for the warning icon, the conflict mark and the global
// box; then the error line.
bool printPage(const nlohmann::json& state) {
  if (state.contains("error")) {
    out() << "  " << state["error"].get<std::string>() << "\n";
    return false;
  }
  for (const auto& row : state["rows"]) {
    out() << "  " << row["row"].get<long>() + 1 << (row["selected"].get<bool>() ? " >" : "  ");
    if (row.contains("group")) {
      out() << " [" << (row["open"].get<bool>() ? "open" : "closed") << "] " << row["group"].get<std::string>() << "\n";
      continue;
    }
    out() << (row["warning"].get<bool>() ? " ! " : "   ") << row["entry"].get<std::string>() << " \""
          << row["label"].get<std::string>() << "\" " << (row["combo"] == "" ? "(none)" : row["combo"].get<std::string>());
    if (row["conflict"].get<bool>()) out() << " conflict";
    if (!row["editable"].get<bool>()) out() << " fixed";
    if (row.contains("global"))
      out() << " global " << (row["global"]["checked"].get<bool>() ? "[x]" : "[ ]")
            << (row["global"]["enabled"].get<bool>() ? "" : " disabled");
    out() << "\n";
  }
  out() << "  error line: " << (state["errorLine"].is_null() ? "hidden" : "\"" + state["errorLine"].get<std::string>() + "\"")
        << "\n";
  if (state.contains("recorded") && !state["recorded"].get<bool>()) out() << "  not recorded\n";
  return true;
}

VeltHostCommandList commands() {
  return {
      {"shortcuts", {"shortcuts", "prints the Keyboard Shortcuts page (show 12 first)",
                     [](auto&) { return printPage(ask({{"op", "shortcuts"}})); }}},
      {"clear", {"clear <entry>", "clears a shortcut's combination", [](auto& a) {
                   if (a.size() != 1) return false;
                   return printPage(ask({{"op", "shortcuts-clear"}, {"entry", a[0]}}));
                 }}},
      {"global", {"global <entry> <on|off>", "ticks or unticks a shortcut's global box", [](auto& a) {
                    if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return false;
                    return printPage(ask({{"op", "shortcuts-global"}, {"entry", a[0]}, {"on", a[1] == "on"}}));
                  }}},
      {"restore", {"restore", "clicks the page's restore button", [](auto&) {
                     return printPage(ask({{"op", "shortcuts-restore"}}));
                   }}},
      {"click-row", {"click-row <n>", "clicks row n of the shortcut list (from 1)", [](auto& a) {
                       long row;
                       if (a.size() != 1 || !velt_host::toInt(a[0], row)) return false;
                       return printPage(ask({{"op", "shortcuts-click-row"}, {"row", row - 1}}));
                     }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(1000, commands());

// record <entry> <combo> records a shortcut.
const bool kRecordPart = VeltHostParts<VeltHostRecordPart>::add(100, {[](const std::string& entry, const std::string& combo) {
  return std::optional<bool>(printPage(ask({{"op", "shortcuts-record"}, {"entry", entry}, {"combo", combo}})));
}});

}  // namespace
