// velt-host commands for the profile menu the host opens at the user's
// avatar: open, close and refresh it, its keys, selection and sub-windows,
// and the status message typed and committed. After the menu's state each
// prints what the settings asked of the host meanwhile.

#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/AccountHostControls.h"
#include "App/AudioHostControls.h"
#include "App/DeviceListHostControls.h"
#include "App/NotificationHostControls.h"
#include "App/PTAppControls.h"
#include "App/ProfileMenuHostControls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSUserDefaults.h"
#include "Osprey/Controls.h"
#include "Plover/Controls.h"
#include "Plover/IVeltDALManager.h"
#include "VeltHostCommand.h"
#include "VeltHostMenuChooseCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostProfileMenu.h"
#include "hooks/IVeltHostProfileMenuHooks.h"

namespace {

// Turns each command's words into one call on the profile menu's hooks, then prints the menu state
// that call answers with. Most handlers go through act(), which starts listening to the host, runs
// the hook, prints the state and then the host calls recorded since the last printout. The
// positions reached in those records live in one process-wide HostCalls, so commands share them
// and print each entry once. Some handlers only set up host facts, such as do not disturb or
// update channels, and print no menu state. Words that don't parse make a handler return false.
std::ostream& out() { return VeltHostProcess::out(); }

// The rows, the e-mail line and the status field show the host's texts (the
// user's names, addresses and status): escaped, so none forges a line.
std::string hostText(const std::string& text) { return VeltHostProcess::printable(text); }

// Numbers as the JSON answer printed them ("30.0" for a double).
std::string jsonNumber(double value) { return nlohmann::json(value).dump(); }

// A frame without a value prints as "hidden". Otherwise the order is x, y, width, height, and
// whole numbers keep their decimal: 30, 12.5, 64, 64 gives "(30.0, 12.5, 64.0, 64.0)".
std::string rect(const std::optional<VeltHostFrame>& r) {
  if (!r) return "hidden";
  return "(" + jsonNumber(r->x) + ", " + jsonNumber(r->y) + ", " + jsonNumber(r->width) + ", " + jsonNumber(r->height) +
         ")";
}

// Calls itself for the rows nested under a row, two spaces deeper at each level, and stops where a
// row has none. Nested rows are printed whenever the state carries them, whatever subOpen says.
void printRows(const std::vector<VeltHostMenuRow>& rows, const std::string& indent) {
  for (const auto& row : rows) {
    // An empty value drops its delimiters too, so a row with only a name prints just "row" and
    // that name.
    auto text = [&](const std::string& value, const std::string& before, const std::string& after) {
      return value.empty() ? std::string() : before + hostText(value) + after;
    };
    out() << indent << "row " << hostText(row.name) << text(row.subtitle, " | ", "") << text(row.tail, " [", "]")
          << text(row.badge, " {", "}") << text(row.image, " image ", "") << text(row.tailImage, " tail image ", "")
          << (row.minWidth > 0 ? " min width " + jsonNumber(row.minWidth) : "") << (row.enabled ? "" : " (disabled)")
          << (row.subItems > 0 ? " >" : "") << (row.subOpen ? " [open]" : "") << "\n";
    printRows(row.rows, indent + "  ");
  }
}

// False means the hook refused: only the refusal is printed, and act() then leaves the host's
// records unread, so their entries appear after the next command that succeeds.
bool print(const velt_testing::Result<VeltHostProfileMenuState>& answer) {
  if (!answer) {
    out() << "  " << answer.refusal() << "\n";
    return false;
  }
  const auto& s = answer.value();
  out() << "  profile menu: " << (s.menu.shown ? "shown" : "closed") << ", corner " << s.menu.corner << "\n";
  printRows(s.menu.rows, "  ");
  const auto& accounts = s.accountMenu;
  out() << "  account menu: " << (accounts.shown ? "shown" : "closed");
  // Corner and child window are printed only for an account menu that is on screen; its rows below
  // are printed either way.
  if (accounts.shown) out() << ", corner " << accounts.corner << (accounts.child ? ", child window" : "");
  out() << "\n";
  printRows(accounts.rows, "    ");
  out() << "  email \"" << hostText(s.email) << "\"" << (s.emailExpanded ? " (expanded)" : "")
        << "; credits popups open " << s.creditsPopups << "\n";
  const auto& h = s.header;
  out() << "  header height " << jsonNumber(h.height) << ": avatar " << rect(h.avatar) << " name " << rect(h.name)
        << " pronoun " << rect(h.pronoun) << " email " << rect(h.email) << " arrow " << rect(h.arrow)
        << " email button " << rect(h.emailButton) << "\n";
  out() << "  header accessibility \"" << hostText(h.role) << "\""
        << (h.help.empty() ? "" : " help \"" + hostText(h.help) + "\"") << "; status row \""
        << hostText(s.statusRowRole) << "\" \"" << hostText(s.statusRowLabel) << "\"\n";
  const auto& f = s.field;
  out() << "  status \"" << hostText(f.text) << "\"" << (f.enabled ? "" : " (disabled)")
        << (f.editable ? "" : " (not editable)") << " tool tip \"" << hostText(f.toolTip) << "\" accessibility \""
        << hostText(f.accessibilityValue) << "\"\n";
  out() << "  selection moved: previous " << s.selectPrevious << ", next " << s.selectNext << "\n";
  for (const auto& e : s.events)
    out() << "  event source " << e.source << " feature " << e.feature << " type " << e.type << " name " << e.name
          << " location " << e.location << "\n";
  return true;
}

// The host's records are read from where the last command left off; the
// presence and snooze notifications are heard as they are posted.
struct HostCalls {
  // Each number is the index of the next entry to print in one host record. They start at 0, so
  // the first printout also shows what was recorded before it.
  std::size_t mainApp = 0, helper = 0, work = 0, signatures = 0, web = 0, menuHost = 0, calling = 0, accounts = 0;
  // The host gives the about view as a bare count of shows, so this holds how many of them were
  // printed.
  int about = 0;
  std::vector<std::string> notifications;
  HostCalls() {
    for (const char* name : {"kIMUserStatusChanged", "SettingDndStatusNotification"})
      NSNotificationCenter::defaultCenter().addObserver(this, name, nullptr, [this](const NSNotification& note) {
        notifications.push_back(note.name + " " + note.userInfo.dump());
      });
  }
};
// Created on first use, and only from then on are the notifications heard. The observers capture
// the object's address, which is why it is never deleted or moved.
HostCalls& hostCalls() {
  static auto* calls = new HostCalls();  // observes for the life of the process
  return *calls;
}

template <class T, class Line>
void printSince(const std::vector<T>& record, std::size_t& printed, Line line) {
  // With 3 entries printed and 5 in the record, entries 3 and 4 are printed and the position
  // becomes 5. A record of 2 is shorter than what was printed, so reading starts again at 0.
  if (record.size() < printed) printed = 0;  // the record was reset
  // An empty text from line() skips the entry but still moves past it, so a filtered entry doesn't
  // come back later.
  for (; printed < record.size(); ++printed)
    if (auto text = line(record[printed]); !text.empty()) out() << "  host " << text << "\n";
}

// Goes through the records one kind after another, so the printed order is fixed by kind and
// doesn't tell which call came first across kinds.
void printHostCalls() {
  auto& h = hostCalls();
  printSince(osprey_controls::mainApplicationCalls(), h.mainApp, [](const std::string& c) { return c; });
  // Only the snooze calls of this helper are printed: those beginning with
  // "settingDoNotDisturbTime" and the exact "turnOffSnoozeOrSchedule".
  printSince(app_controls::notificationHelperCalls(), h.helper, [](const std::string& c) {
    bool snooze = c.rfind("settingDoNotDisturbTime", 0) == 0 || c == "turnOffSnoozeOrSchedule";
    return snooze ? c : std::string();
  });
  for (const auto& note : h.notifications) out() << "  host " << note << "\n";
  // This list belongs to HostCalls, unlike the host's records, so it is emptied after printing
  // instead of keeping a position.
  h.notifications.clear();
  printSince(app_controls::workLocationCalls(), h.work,
             [](std::int64_t location) { return "setUserWorkLocation " + std::to_string(location); });
  printSince(app_controls::userSignatureCalls(), h.signatures,
             [](const std::string& text) { return "setUserSignature \"" + text + "\""; });
  printSince(app_controls::navWebCalls(), h.web, [](const std::pair<std::int32_t, std::string>& c) {
    return "navWebWithDefaultBrowser " + std::to_string(c.first) + " \"" + c.second + "\"";
  });
  auto same = [](const std::string& c) { return c; };
  printSince(app_controls::profileMenuHostCalls(), h.menuHost, same);
  printSince(app_controls::callingModuleCalls(), h.calling, [](const std::string& c) {
    return c.find("CallForwardingSetting") != std::string::npos ? c : std::string();
  });
  printSince(app_controls::switchAccountCalls(), h.accounts, same);
  // A count below the printed one means the host's counter was reset, so counting starts over from
  // 0, as printSince does for the lists.
  int about = app_controls::aboutViewShows();
  if (about < h.about) h.about = 0;
  for (; h.about < about; ++h.about) out() << "  host showAboutView\n";
}

IVeltHostProfileMenuHooks& menu() { return VeltHostProcess::hooks().area<IVeltHostProfileMenuHooks>(); }

// An act on the menu, then its state and what the host was asked meanwhile.
template <class Act>
bool act(Act act) {
  hostCalls();  // listening before the first request
  // Here act is the parameter, which hides the template's own name, so this runs the caller's hook
  // call and doesn't recurse.
  bool ok = print(act(menu()));
  if (ok) printHostCalls();
  return ok;
}

// Rows and key codes as the JSON reader took them: clamped into their range.
std::size_t rowIndex(long row) { return row < 0 ? 0 : static_cast<std::size_t>(row); }
// A plain cast would wrap around: -1 becomes 0 here, and 70000 becomes 65535.
std::uint16_t keyCodeIn(long code) { return static_cast<std::uint16_t>(std::clamp<long>(code, 0, 0xFFFF)); }

// The whole word must be a decimal number: "12" passes, while "12x" fails because only 2 of its 3
// characters were used. std::stol throws on an empty word or one out of range, which the catch
// turns into false. Use value only after true.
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
  // Names are matched exactly, case included; the comma expression stores the code and returns
  // true in one statement.
  for (const auto& [n, c] : keys)
    if (n == name) return (code = c), true;
  // Any other word is read as the code itself, so "36" and "return" give the same key. The range
  // is not checked here; keyCodeIn clamps it later.
  return number(name, code);
}

// "H:MM" on a 24-hour clock.
bool clockTime(const std::string& word, long& hour, long& minute) {
  // "9:30" gives 9 and 30. "24:00" and "9:60" fail on range, "930" for want of a colon, and "9:"
  // because number() refuses the empty part.
  auto colon = word.find(':');
  return colon != std::string::npos && number(word.substr(0, colon), hour) && number(word.substr(colon + 1), minute) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60;
}

// The same whole-word rule as number(), with std::stod's grammar, so "12.5" and "1e3" are both
// taken.
bool decimal(const std::string& word, double& value) {
  try {
    std::size_t used = 0;
    value = std::stod(word, &used);
    return used == word.size();
  } catch (...) {
    return false;
  }
}

// A title of several words arrives as several arguments; this puts one space between them, so
// "Sign" and "out" become "Sign out".
std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

}  // namespace

// Goes through act() as the commands do, so it also prints the host calls waiting and moves the
// positions past them; the next command won't show them again.
bool velt_host::printProfileMenuState() {
  return act([](IVeltHostProfileMenuHooks& m) { return m.state(); });
}

namespace {

// Each entry is a command's name with its usage, its help and its handler. A handler gets the
// words after the name and returns whether the command was carried out.
VeltHostCommandList commands() {
  return {
      {"menu-choose",
       {"menu-choose <path>",
        "chooses in the open menu down a path of titles or keys, \"/\" between levels (the profile menu's, else an "
        "effects tile's)",
        [](auto& a) {
          if (a.empty()) return false;
          std::vector<std::string> path;
          auto text = joined(a);
          // Splits at each slash and pushes the last part before the loop ends. For "Status/Away"
          // the first pass finds the slash at 6 and pushes "Status", and the second starts at 7,
          // finds none and pushes "Away". A trailing slash yields an empty last part.
          for (std::size_t start = 0, slash = 0; slash != std::string::npos; start = slash + 1) {
            slash = text.find('/', start);
            path.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
          }
          // Without the profile menu on screen the menu is an effects tile's.
          auto state = menu().state();
          if (!VeltHostProcess::sendable(text)) return false;
          // The other parts are asked in rank order, and the first to return a value settles the
          // command with its own result. If none does, the path still goes to the profile menu's
          // hook below.
          if (!state || !state.value().menu.shown)
            for (const auto& [rank, part] : VeltHostParts<VeltHostMenuChoicePart>::byRank())
              if (auto chosen = part.choose(text)) return *chosen;
          // This handler doesn't use act(), so it must start the listening itself before the
          // choice can post a notification.
          hostCalls();
          auto choice = menu().choose(path);
          if (choice && !choice.value().chosen) out() << "  no row " << text << " in the open menu\n";
          // A choice carries the menu state inside it, so it is rewrapped as the Result that
          // print() takes, with a refusal passed on as one. A path that matched no row still
          // prints the state.
          bool ok = print(choice ? velt_testing::Result<VeltHostProfileMenuState>(choice.value().state)
                                 : velt_testing::Result<VeltHostProfileMenuState>::refused(choice.refusal()));
          if (ok) printHostCalls();
          // ok is true only if choice held a value, so the short circuit keeps value() from being
          // read on a refusal.
          return ok && choice.value().chosen;
        }}},
      {"profile-menu-email",
       {"profile-menu-email", "the user clicks the e-mail line of the header",
        [](auto& a) { return a.empty() && act([](IVeltHostProfileMenuHooks& m) { return m.clickEmail(); }); }}},
      {"ai-credits",
       {"ai-credits <state> <used> <total> <url>", "changes the AI-credit record; the host tells the menu",
        [](auto& a) {
          long state = 0;
          double used = 0, total = 0;
          // The words are all parsed before the record is touched, so a bad number leaves the old
          // credits in place.
          if (a.size() != 4 || !number(a[0], state) || !decimal(a[1], used) || !decimal(a[2], total)) return false;
          AICreditInfo_s info;
          info.state = static_cast<std::int32_t>(state);
          info.used = used;
          info.total = total;
          info.detailUrl = a[3];
          // The record is set first, so that it already holds the new numbers when
          // creditsUpdated() tells the menu of the change.
          plover_controls::setAICreditInfo(info);
          return act([](IVeltHostProfileMenuHooks& m) { return m.creditsUpdated(); });
        }}},
      {"dnd",
       {"dnd <type> [start end | remaining minutes]",
        "do not disturb: type 1 with a schedule (H:MM H:MM), 2 with the snooze left, 0 off",
        [](auto& a) {
          long type = 0;
          if (a.empty() || !number(a[0], type)) return false;
          auto& h = app_controls::notificationHelperState();
          // Clears what an earlier dnd left: after "dnd 1 9:00 17:30", "dnd 2 30" must not keep
          // the schedule.
          h = {};
          h.dndTimeType = type;
          // "9:00 17:30" sets start 9 and 0, end 17 and 30. The range counts as in force at once,
          // without comparing it with the present time.
          if (a.size() == 3 && clockTime(a[1], h.startHour, h.startMinute) && clockTime(a[2], h.endHour, h.endMinute)) {
            h.scheduleEnabled = h.inDNDRange = true;
          } else if (a.size() == 2 && number(a[1], h.snoozeRemainingMinutes)) {
            h.inSnoozeRange = true;
          } else if (a.size() != 1) {
            return false;
          }
          return true;
        }}},
      {"update-channels",
       {"update-channels [fixture.json]", "the updater offers its dogfood channels",
        [](auto& a) {
          if (a.size() > 1) return false;
          auto fixture = a.empty() ? app_controls::defaultUpdateChannelsFixture() : std::filesystem::path(a[0]);
          if (auto error = app_controls::loadUpdateChannels(fixture)) {
            out() << "  " << *error << "\n";
            return false;
          }
          // Reached only when the fixture loaded, so a failed load doesn't turn the dogfood
          // channel on.
          app_controls::updateFacts().dogfoodChannel = true;
          return true;
        }}},
      {"feedback-setting",
       {"feedback-setting suffixes <s1> <s2>|survey <url>|clear", "the employee-feedback host settings",
        [](auto& a) {
          auto& defaults = NSUserDefaults::standardUserDefaults();
          if (a.size() == 1 && a[0] == "clear") {
            defaults.removeObjectForKey("EmployeeFeedbackMailSuffixes");
            defaults.removeObjectForKey("EmployeeFeedbackSurveyAddress");
          } else if (a.size() >= 2 && a[0] == "suffixes") {
            // The suffixes are stored as a list even when there is only one; the survey address
            // below is stored as a single string.
            defaults.setObject(std::vector<std::string>(a.begin() + 1, a.end()), "EmployeeFeedbackMailSuffixes");
          } else if (a.size() == 2 && a[0] == "survey") {
            defaults.setObject(a[1], "EmployeeFeedbackSurveyAddress");
          } else {
            return false;
          }
          return true;
        }}},
      {"profile-menu",
       {"profile-menu [x y corner]",
        "the host opens the profile menu at the avatar; prints its rows, header frames, status field and usage events",
        [](auto& a) {
          long x = 40, y = 700, corner = 2;
          // Either no words, which keeps the defaults above, or all three; one or two are refused.
          if (a.size() != 0 && (a.size() != 3 || !number(a[0], x) || !number(a[1], y) || !number(a[2], corner)))
            return false;
          // Clamped before the cast, since a negative corner would otherwise wrap to a huge
          // unsigned value; -1 becomes 0.
          auto anchor = static_cast<unsigned>(std::clamp<long>(corner, 0, std::numeric_limits<unsigned>::max()));
          return act([&](IVeltHostProfileMenuHooks& m) { return m.open(double(x), double(y), anchor); });
        }}},
      {"profile-menu-close",
       {"profile-menu-close", "the host closes the profile menu",
        [](auto& a) { return a.empty() && act([](IVeltHostProfileMenuHooks& m) { return m.close(); }); }}},
      {"profile-menu-refresh",
       {"profile-menu-refresh", "the host's refresh of the open menu",
        [](auto& a) { return a.empty() && act([](IVeltHostProfileMenuHooks& m) { return m.refresh(); }); }}},
      {"profile-menu-sub",
       {"profile-menu-sub <row> open|close", "opens or closes the row's sub-window",
        [](auto& a) {
          long row = 0;
          if (a.size() != 2 || !number(a[0], row) || (a[1] != "open" && a[1] != "close")) return false;
          // closeSub() takes no row, yet "close" still needs a numeric word before it for the
          // command to parse.
          return act(
              [&](IVeltHostProfileMenuHooks& m) { return a[1] == "open" ? m.openSub(rowIndex(row)) : m.closeSub(); });
        }}},
      {"profile-menu-key",
       {"profile-menu-key <key> [status]", "a key (name or code) on the selected header, or on the status row",
        [](auto& a) {
          long code = 0;
          if (a.empty() || a.size() > 2 || !keyCode(a[0], code) || (a.size() == 2 && a[1] != "status")) return false;
          // The second word was checked above to be "status", so the word count alone picks the
          // target.
          auto target = a.size() == 2 ? VeltHostProfileMenuKeyTarget::Status : VeltHostProfileMenuKeyTarget::Header;
          return act([&](IVeltHostProfileMenuHooks& m) { return m.pressKey(target, keyCodeIn(code)); });
        }}},
      {"profile-menu-select",
       {"profile-menu-select <row>", "the pointer or keyboard selects the row",
        [](auto& a) {
          long row = 0;
          // The row must be a number, but a negative one isn't refused: rowIndex turns it into 0.
          return a.size() == 1 && number(a[0], row) &&
                 act([&](IVeltHostProfileMenuHooks& m) { return m.select(rowIndex(row)); });
        }}},
      {"status-type",
       {"status-type <text>", "the user types the status message (held to 60 units)",
        [](auto& a) {
          std::string text;
          for (const auto& word : a) text += (text.empty() ? "" : " ") + word;
          return VeltHostProcess::sendable(text) &&
                 act([&](IVeltHostProfileMenuHooks& m) { return m.typeStatus(text); });
        }}},
      {"status-done",
       {"status-done", "editing of the status message ends: the commit or its absence",
        [](auto& a) { return a.empty() && act([](IVeltHostProfileMenuHooks& m) { return m.endStatus(); }); }}},
  };
}

// Initialising this constant registers the commands as the program's static objects are set up, so
// no other code has to call in.
const bool kRegistered = VeltHostRegisterCommands(4800, commands());

}  // namespace
