// velt-host commands that work the Settings window as its user would: a page
// type with its context, a click on a side-bar row, a key press.

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "Dunlin/Controls.h"
#include "Foundation/NSJSONSerialization.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
const VeltSettingEntryPoints& module() { return VeltHostProcess::module(); }


// The tab shown and where the hover mark is, rows counted from 1.
void printSideBar() {
  auto bar = nlohmann::json::parse(VeltHostProcess::hooks().describe("sidebar"));
  if (bar.is_null()) {
    out() << "  window closed\n";
    return;
  }
  const auto& rows = bar["rows"];
  auto tabAt = [&](long row) { return row >= 0 && row < static_cast<long>(rows.size()) ? rows[row].get<long>() : 0L; };
  long selected = bar["selectedRow"].get<long>(), hovered = bar["hoveredRow"].get<long>();
  out() << "  row " << selected + 1 << " selected (tab " << tabAt(selected) << ")";
  if (hovered >= 0) out() << ", hover on row " << hovered + 1 << " (tab " << tabAt(hovered) << ")";
  out() << "\n";
}

}  // namespace

// Virtual key codes by name, after any modifiers ("shift-tab", "cmd-q"); a
// number is taken as a code.
bool VeltHostScript::keyCodeOf(std::string name, long& code, unsigned long long& flags) {
  static const std::map<std::string, long> kKeys = {{"return", 36}, {"space", 49}, {"escape", 53}, {"tab", 48},
                                                    {"left", 123},  {"right", 124}, {"down", 125},  {"up", 126},
                                                    {"q", 12},      {"w", 13}};
  static const std::map<std::string, unsigned long long> kModifiers = {
      {"shift", 0x20000}, {"ctrl", 0x40000}, {"alt", 0x80000}, {"cmd", 0x100000}};
  flags = 0;
  for (auto dash = name.find('-'); dash != std::string::npos && dash + 1 < name.size(); dash = name.find('-')) {
    auto it = kModifiers.find(name.substr(0, dash));
    if (it == kModifiers.end()) return false;
    flags |= it->second;
    name = name.substr(dash + 1);
  }
  if (auto it = kKeys.find(name); it != kKeys.end()) return code = it->second, true;
  return toInt(name, code) && code >= 0 && code <= 0xFFFF;
}

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::windowCommands() {
  return {
      {"show-type", {"show-type <page-type> [json]", "the host shows Settings by page type, with a context", [](auto& a) {
                       long type;
                       if (a.empty() || !VeltHostScript::toInt(a[0], type)) return false;
                       std::string context;
                       for (std::size_t i = 1; i < a.size(); ++i) context += (i > 1 ? " " : "") + a[i];
                       if (!context.empty() && !NSJSONSerialization::JSONObjectWithData(context)) {
                         out() << "  bad JSON context\n";
                         return false;
                       }
                       auto scrolls = dunlin_controls::scrollRequests().size();
                       module().showSettingWithType(static_cast<int>(type), context.empty() ? nullptr : context.c_str());
                       printSideBar();
                       VeltHostScript::printScrollsSince(scrolls);  // a deep link scrolls the page it opens
                       return true;
                     }}},
      {"select", {"select <row>", "clicks side-bar row n (from 1); prints the tab shown", [](auto& a) {
                    long row;
                    if (a.size() != 1 || !VeltHostScript::toInt(a[0], row)) return false;
                    if (!VeltHostProcess::hooks().clickSideBarRow(row - 1)) {
                      out() << "  no such row on screen\n";
                      return false;
                    }
                    printSideBar();
                    return true;
                  }}},
      {"key", {"key [shift-|ctrl-|alt-|cmd-]<down|up|space|return|escape|tab|left|right|q|w|code>",
               "presses a key in the key window (the Settings window or another)", [](auto& a) {
                 long code;
                 unsigned long long flags = 0;
                 if (a.size() != 1 || !keyCodeOf(a[0], code, flags)) return false;
                 auto where = VeltHostProcess::hooks().pressKey(static_cast<int>(code), flags);
                 if (!where) {
                   out() << "  no Settings window on screen\n";  // nor another with the keyboard
                   return false;
                 }
                 if (where == 1) printSideBar();
                 if (where == 2) out() << "  pressed in another window\n";
                 return true;
               }}},
  };
}
