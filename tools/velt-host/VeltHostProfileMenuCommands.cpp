// velt-host commands for the profile menu the host opens at the user's
// avatar: open, close and refresh it, its keys, selection and sub-windows,
// and the status message typed and committed. After the menu's state each
// prints what the settings asked of the host meanwhile.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/AccountHostControls.h"
#include "App/NotificationHostControls.h"
#include "App/PTAppControls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Osprey/Controls.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

std::string rect(const nlohmann::json& r) {
  if (r.is_null()) return "hidden";
  return "(" + r[0].dump() + ", " + r[1].dump() + ", " + r[2].dump() + ", " + r[3].dump() + ")";
}

bool print(const nlohmann::json& s) {
  if (s.contains("error")) {
    out() << "  " << s["error"].get<std::string>() << "\n";
    return false;
  }
  out() << "  profile menu: " << (s["shown"].get<bool>() ? "shown" : "closed") << ", corner " << s["corner"] << "\n";
  for (const auto& row : s["rows"])
    out() << "  row " << row["row"].get<std::string>() << (row["subtitle"] == "" ? "" : " | " + row["subtitle"].get<std::string>())
          << (row["tail"] == "" ? "" : " [" + row["tail"].get<std::string>() + "]")
          << (row["enabled"].get<bool>() ? "" : " (disabled)") << (row["subItems"] > 0 ? " >" : "")
          << (row["subOpen"].get<bool>() ? " [open]" : "") << "\n";
  const auto& h = s["header"];
  out() << "  header height " << h["height"] << ": avatar " << rect(h["avatar"]) << " name " << rect(h["name"])
        << " pronoun " << rect(h["pronoun"]) << " email " << rect(h["email"]) << " arrow " << rect(h["arrow"])
        << " email button " << rect(h["emailButton"]) << "\n";
  const auto& a = h["accessibility"];
  out() << "  header accessibility \"" << a[0].get<std::string>() << "\""
        << (a[1] == "" ? "" : " help \"" + a[1].get<std::string>() + "\"") << "; status row \""
        << s["statusRowAccessibility"][0].get<std::string>() << "\" \""
        << s["statusRowAccessibility"][1].get<std::string>() << "\"\n";
  const auto& f = s["field"];
  out() << "  status \"" << f["text"].get<std::string>() << "\"" << (f["enabled"].get<bool>() ? "" : " (disabled)")
        << (f["editable"].get<bool>() ? "" : " (not editable)") << " tool tip \"" << f["toolTip"].get<std::string>()
        << "\" accessibility \"" << f["accessibilityValue"].get<std::string>() << "\"\n";
  out() << "  selection moved: previous " << s["selectPrevious"] << ", next " << s["selectNext"] << "\n";
  for (const auto& e : s["events"])
    out() << "  event source " << e[0] << " feature " << e[1] << " type " << e[2] << " name " << e[3] << " location "
          << e[4] << "\n";
  return true;
}

// The host's records are read from where the last command left off; the
// presence and snooze notifications are heard as they are posted.
struct HostCalls {
  std::size_t mainApp = 0, helper = 0, work = 0, signatures = 0;
  std::vector<std::string> notifications;
  HostCalls() {
    for (const char* name : {"kIMUserStatusChanged", "SettingDndStatusNotification"})
      NSNotificationCenter::defaultCenter().addObserver(this, name, nullptr, [this](const NSNotification& note) {
        notifications.push_back(note.name + " " + note.userInfo.dump());
      });
  }
};
HostCalls& hostCalls() {
  static auto* calls = new HostCalls();  // observes for the life of the process
  return *calls;
}

template <class T, class Line>
void printSince(const std::vector<T>& record, std::size_t& printed, Line line) {
  if (record.size() < printed) printed = 0;  // the record was reset
  for (; printed < record.size(); ++printed)
    if (auto text = line(record[printed]); !text.empty()) out() << "  host " << text << "\n";
}

void printHostCalls() {
  auto& h = hostCalls();
  printSince(osprey_controls::mainApplicationCalls(), h.mainApp, [](const std::string& c) { return c; });
  printSince(app_controls::notificationHelperCalls(), h.helper, [](const std::string& c) {
    bool snooze = c.rfind("settingDoNotDisturbTime", 0) == 0 || c == "turnOffSnoozeOrSchedule";
    return snooze ? c : std::string();
  });
  for (const auto& note : h.notifications) out() << "  host " << note << "\n";
  h.notifications.clear();
  printSince(app_controls::workLocationCalls(), h.work,
             [](std::int64_t location) { return "setUserWorkLocation " + std::to_string(location); });
  printSince(app_controls::userSignatureCalls(), h.signatures,
             [](const std::string& text) { return "setUserSignature \"" + text + "\""; });
}

bool ask(const nlohmann::json& request) {
  hostCalls();  // listening before the first request
  bool ok = print(nlohmann::json::parse(VeltHostProcess::hooks().tabsRequest(request.dump().c_str())));
  if (ok) printHostCalls();
  return ok;
}

bool number(const std::string& word, long& value) {
  try {
    std::size_t used = 0;
    value = std::stol(word, &used);
    return used == word.size();
  } catch (...) {
    return false;
  }
}

// Key names the scripts use, by virtual key code.
bool keyCode(const std::string& name, long& code) {
  static const std::vector<std::pair<std::string, long>> keys = {
      {"return", 36}, {"space", 49}, {"escape", 53}, {"left", 123}, {"right", 124}, {"down", 125}, {"up", 126}};
  for (const auto& [n, c] : keys)
    if (n == name) return (code = c), true;
  return number(name, code);
}

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::profileMenuCommands() {
  return {
      {"profile-menu",
       {"profile-menu [x y corner]",
        "the host opens the profile menu at the avatar; prints its rows, header frames, status field and usage events",
        [](auto& a) {
          long x = 40, y = 700, corner = 2;
          if (a.size() != 0 && (a.size() != 3 || !number(a[0], x) || !number(a[1], y) || !number(a[2], corner)))
            return false;
          return ask({{"op", "profile-menu-open"}, {"x", x}, {"y", y}, {"corner", corner}});
        }}},
      {"profile-menu-close", {"profile-menu-close", "the host closes the profile menu", [](auto& a) {
                                return a.empty() && ask({{"op", "profile-menu-close"}});
                              }}},
      {"profile-menu-refresh", {"profile-menu-refresh", "the host's refresh of the open menu", [](auto& a) {
                                  return a.empty() && ask({{"op", "profile-menu-refresh"}});
                                }}},
      {"profile-menu-sub", {"profile-menu-sub <row> open|close", "opens or closes the row's sub-window", [](auto& a) {
                              long row = 0;
                              if (a.size() != 2 || !number(a[0], row) || (a[1] != "open" && a[1] != "close"))
                                return false;
                              return ask({{"op", "profile-menu-sub"}, {"row", row}, {"action", a[1]}});
                            }}},
      {"profile-menu-key",
       {"profile-menu-key <key> [status]", "a key (name or code) on the selected header, or on the status row",
        [](auto& a) {
          long code = 0;
          if (a.empty() || a.size() > 2 || !keyCode(a[0], code) || (a.size() == 2 && a[1] != "status")) return false;
          return ask({{"op", "profile-menu-key"}, {"key", code}, {"target", a.size() == 2 ? "status" : "header"}});
        }}},
      {"profile-menu-select", {"profile-menu-select <row>", "the pointer or keyboard selects the row", [](auto& a) {
                                 long row = 0;
                                 return a.size() == 1 && number(a[0], row) &&
                                        ask({{"op", "profile-menu-select"}, {"row", row}});
                               }}},
      {"status-type", {"status-type <text>", "the user types the status message (held to 60 units)", [](auto& a) {
                         std::string text;
                         for (const auto& word : a) text += (text.empty() ? "" : " ") + word;
                         return ask({{"op", "status-type"}, {"text", text}});
                       }}},
      {"status-done", {"status-done", "editing of the status message ends: the commit or its absence", [](auto& a) {
                         return a.empty() && ask({{"op", "status-done"}});
                       }}},
  };
}
