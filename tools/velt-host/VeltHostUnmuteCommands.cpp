// velt-host commands for the unmute-privacy dialog of Meetings & Webinars:
// the service's list, the meeting's host, and the user's hand on the dialog.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/PTAppControls.h"
#include "Kestrel/VLXProcEventBus.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "VeltSettingEntry.h"
#include "hooks/IVeltHostAudioPageHooks.h"
#include "ps/Controls.h"

namespace {

// Drives the unmute-privacy dialog and the facts around it from typed commands. Commands that open
// or work the dialog go through the audio page hooks and print the dialog as it then stands, with
// printUnmute and act sharing the way refusals are shown. The others set the surroundings: the
// service's host list, the active meeting's host and whether meeting audio is joined. Those do not
// print the dialog, so the unmute command is the way to look at it afterwards.
std::ostream& out() { return VeltHostProcess::out(); }

// The host's page type of the dialog, and the value a meeting process
// publishes while its audio is joined.
constexpr int kUnmutePrivacyPageType = 11;
constexpr const char* kAudioJoinedPath = "xproc-value/meeting/audio/joined";

IVeltHostAudioPageHooks& audioPage() { return VeltHostProcess::hooks().area<IVeltHostAudioPageHooks>(); }

bool refused(const std::string& why) {
  out() << "  " << why << "\n";
  return false;
}

// Prints a refusal or the dialog. A selected row is marked with a star and the others are padded
// to the same width, so with id 7 and name Ann the row reads "* 7 Ann" after the indent.
bool printUnmute(const IVeltHostAudioPageHooks::Unmute& answer) {
  if (!answer) return refused(answer.refusal());
  const auto& dialog = answer.value();
  for (const auto& row : dialog.rows)
    out() << "  " << (row.selected ? "* " : "  ") << row.id << " " << row.name << (row.hover ? " (hover)" : "") << "\n";
  // This line is optional in the dialog and is left out when it holds no text.
  if (dialog.noOne) out() << "  " << *dialog.noOne << "\n";
  out() << "  remove: " << (dialog.removeEnabled ? "enabled" : "disabled") << "\n";
  out() << "  hover row: " << dialog.hoverRow << "\n";
  return true;
}

// The default row of -1 is for the actions that concern no row: Remove, Cancel and HoverOut.
bool act(VeltHostUnmuteAction action, long row = -1) {
  auto answer = audioPage().actOnUnmute(action, row);
  if (!answer) return refused(answer.refusal());
  // A successful answer without a dialog means the action closed it. That counts as success, so
  // the command returns true, and there is nothing left for printUnmute to show.
  if (!answer.value()) {
    out() << "  dialog closed\n";
    return true;
  }
  return printUnmute(*answer.value());
}

VeltHostCommandList commands() {
  return {
      {"unmute",
       {"unmute", "prints the unmute-privacy dialog: rows, No one, Remove and the hover row",
        [](auto& a) { return a.empty() && printUnmute(audioPage().unmute()); }}},
      {"unmute-open",
       {"unmute-open", "the host opens the unmute-privacy dialog over Settings (page type 11) and prints it",
        [](auto& a) {
          if (!a.empty()) return false;
          // Opens first and reads second: the print goes through the same hook as the unmute
          // command and shows the dialog this call brought up.
          VeltHostProcess::module().showSettingWithType(kUnmutePrivacyPageType, nullptr);
          return printUnmute(audioPage().unmute());
        }}},
      {"audio-joined",
       {"audio-joined <yes|no>",
        "the meeting process reports whether its audio is joined (removing the active host then asks first)",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return false;
          // The payload is an object with a boolean under value, so "audio-joined yes" publishes
          // true and not the word.
          VLXProcEventBus::toPTBus()->publishCallToPath(kAudioJoinedPath, {{"value", a[0] == "yes"}});
          return true;
        }}},
      {"unmute-hosts",
       {"unmute-hosts [ID:NAME ...]", "the hosts the service lists as allowed to unmute the user",
        [](auto& a) {
          // The list is completed before it is handed over, so one bad word leaves the service's
          // list as it was. Without any words an empty list is set.
          std::vector<std::pair<std::string, std::string>> hosts;
          for (const auto& word : a) {
            // Splits at the first colon, so a name may contain more of them: 7:Ann:B gives the ID
            // 7 and the name Ann:B.
            auto colon = word.find(':');
            if (colon == std::string::npos) return false;
            hosts.emplace_back(word.substr(0, colon), word.substr(colon + 1));
          }
          ps_controls::setAllowedUnmuteHosts(hosts);
          out() << "  " << hosts.size() << " hosts\n";
          return true;
        }}},
      {"active-host",
       {"active-host [ID]", "the host of the meeting in progress (none without an id)",
        [](auto& a) {
          if (a.size() > 1) return false;
          app_controls::ptAppFacts().activeMeetingHostID = a.empty() ? "" : a[0];
          return true;
        }}},
      {"unmute-select",
       {"unmute-select <row>", "selects a row of the dialog (from 0)",
        [](auto& a) {
          long row;
          // The order matters: toInt fills row before act reads it. The number is passed on as
          // typed, without a range check here.
          return a.size() == 1 && velt_host::toInt(a[0], row) && act(VeltHostUnmuteAction::Select, row);
        }}},
      {"unmute-remove",
       {"unmute-remove", "presses Remove", [](auto& a) { return a.empty() && act(VeltHostUnmuteAction::Remove); }}},
      {"unmute-cancel",
       {"unmute-cancel", "presses Cancel", [](auto& a) { return a.empty() && act(VeltHostUnmuteAction::Cancel); }}},
      {"unmute-hover",
       {"unmute-hover <row|out>", "moves the pointer onto a row, or out of the list",
        [](auto& a) {
          long row;
          if (a.size() != 1) return false;
          // Tested before toInt, since out is a word and would otherwise be rejected as a bad row
          // number.
          if (a[0] == "out") return act(VeltHostUnmuteAction::HoverOut);
          return velt_host::toInt(a[0], row) && act(VeltHostUnmuteAction::Hover, row);
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(800, commands());

}  // namespace
