// velt-host commands for what the encryption side shows: the key-backup
// service's notices and escrow prompts, the toasts, the alert and the
// encryption windows' confirmations.

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "App/SimulatedHost.h"
#include "AppKit/NSWorkspace.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLPlainWindow.h"
#include "VeltHostAlertCommands.h"
#include "VeltHostCommand.h"
#include "VeltHostEncryptHost.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "VeltSettingEntry.h"
#include "VlPTKbCryptoNS/Controls.h"
#include "VlPTKbCryptoNS/IVlKbEscrowEventSink.h"
#include "VlPTKbCryptoNS/IVlKbServiceSink.h"
#include "hooks/IVeltHostEncryptHooks.h"

using namespace VlPTKbCryptoNS;
using velt_host_encrypt::ensureEncryptionHost;
using velt_host_encrypt::hasEncryptionEntries;
using velt_host_encrypt::toNumber;

namespace {

// Plays the encryption services' callbacks by hand and prints what the encryption side shows
// afterwards. The kb- and escrow- commands turn a script's words into callback arguments and fire
// them at the service or escrow sinks through kb_controls, once ensureEncryptionHost has run. The
// toast and window commands then read the outcome back, or press on it, through the live toast
// coordinators and the encryption hooks. The alert functions plug into the shared alert commands
// and use an empty optional to say that there is nothing here for them. Registration happens in
// the constants at the end.
std::ostream& out() { return VeltHostProcess::out(); }
const VeltSettingEntryPoints& module() { return VeltHostProcess::module(); }

// Flattens the toasts of the live coordinators into one list, coordinator by coordinator. The
// position in it, counted from 1, is the number that "toasts" prints and that toast-action and
// toast-close take, so listing and pressing must both go through here. The list is built anew on
// each call, so a number holds until a toast comes or goes.
std::vector<std::pair<std::string, std::shared_ptr<VLToast>>> shownToasts() {
  std::vector<std::pair<std::string, std::shared_ptr<VLToast>>> out;
  for (auto& c : PVLToastCoordinator::liveCoordinatorsForTesting()) {
    auto window = c->window();
    std::string name = window && !window->title().empty() ? window->title() : "an encryption window";
    for (auto& t : c->toasts()) out.emplace_back(name, t);
  }
  return out;
}

bool pressToast(const std::vector<std::string>& a, bool close) {
  long n;
  // The size test comes first so that a[0] exists, and n has no value until toNumber has accepted
  // the word.
  if (a.size() != 1 || !toNumber(a[0], n)) return false;
  auto toasts = shownToasts();
  // With two toasts, 1 and 2 pass and become indexes 0 and 1, while 0 and 3 are reported. The size
  // is cast so that a negative n is compared as signed.
  if (n < 1 || n > static_cast<long>(toasts.size())) {
    out() << "  no toast " << a[0] << "\n";
    return false;
  }
  // The workspace's list is counted before the press so that the loop below prints what was added
  // since. With 2 entries before and 3 after, it prints the entry at index 2.
  auto before = NSWorkspace::sharedWorkspace().openedURLsForTesting().size();
  auto& toast = toasts[n - 1].second;
  if (close) {
    // The list pairs a toast with a window name, not with its coordinator, so every live
    // coordinator is asked to close it. The shared pointer in toasts keeps the toast alive
    // meanwhile.
    for (auto& c : PVLToastCoordinator::liveCoordinatorsForTesting()) c->closeToastForTesting(toast);
  } else {
    if (!toast->hasAction()) {
      out() << "  toast " << n << " has no action\n";
      return false;
    }
    toast->performAction();
  }
  auto opened = NSWorkspace::sharedWorkspace().openedURLsForTesting();
  for (auto i = before; i < opened.size(); ++i) out() << "  workspace: opened folder " << opened[i] << "\n";
  return true;
}

// The confirmation in the shown encryption window's slot.
IVeltHostEncryptHooks& encrypt() { return VeltHostProcess::hooks().area<IVeltHostEncryptHooks>(); }

std::optional<bool> printWindowAlert() {
  auto state = encrypt().windowState(std::nullopt);
  // An empty result means there is no window or no confirmation in its slot, which differs from
  // false: nothing was printed and nothing failed.
  if (!state || !state.value().alert) return std::nullopt;
  out() << "  " << *state.value().alert << "\n  [Cancel]\n  [Confirm]\n";
  return true;
}

// Answers true when the button was pressed, false when the title can't be sent or the press was
// refused, and empty when no encryption window is shown. Lower-case "confirm" and "cancel" are
// mapped to the button titles; other titles go through as typed.
std::optional<bool> clickWindowAlert(const std::string& title) {
  if (!VeltHostProcess::sendable(title)) return false;
  auto answer = encrypt().answerAlert(title == "confirm" ? "Confirm" : title == "cancel" ? "Cancel" : title);
  if (answer) return true;
  // The case is told apart by the refusal's exact text, so this literal has to change together
  // with the wording the hook answers.
  if (answer.refusal() == "no encryption window shown") return std::nullopt;
  out() << "  " << answer.refusal() << "\n";
  return false;
}

VlKbErrorDesc errorOf(std::int32_t code) {
  VlKbErrorDesc e;
  e.errorCode = code;
  return e;
}

VeltHostCommandList commands() {
  return {
      {"kb-notify",
       {"kb-notify <need-key|changed|dismiss SEQNO|show-devices|approved key|approved device|logout USER>",
        "the key-backup service sends a notice",
        [](auto& a) {
          // This runs before the words are checked, so even an unknown notice sets up the
          // encryption host.
          ensureEncryptionHost();
          long seqno = 0;
          if (a.size() == 1 && a[0] == "need-key") {
            kb_controls::fire([](IVlKbServiceSink& s) { s.NotifyNeedBackupKey(); });
          } else if (a.size() == 1 && a[0] == "changed") {
            kb_controls::fire([](IVlKbServiceSink& s) { s.OnIdentityOrDeviceChanged({}); });
          } else if (a.size() == 2 && a[0] == "dismiss" && toNumber(a[1], seqno) && seqno >= 0) {
            // The sign was tested before this cast because a negative number would wrap: -1 would
            // arrive as 18446744073709551615.
            kb_controls::fire([seqno](IVlKbServiceSink& s) {
              s.NotifyDismissIdentityOrDeviceChanged(static_cast<std::uint64_t>(seqno));
            });
          } else if (a.size() == 1 && a[0] == "show-devices") {
            kb_controls::fire([](IVlKbServiceSink& s) { s.NotifyShowDeviceAndActivity(); });
          } else if (a.size() == 2 && a[0] == "approved" && (a[1] == "key" || a[1] == "device")) {
            bool key = a[1] == "key";
            // An approval goes to both kinds of sink, the service's first and then the escrow's,
            // with the same flag: true for "key", false for "device".
            kb_controls::fire([key](IVlKbServiceSink& s) { s.NotifyDeviceApproved({key, {}}); });
            kb_controls::fireEscrow([key](IVlKbEscrowEventSink& s) { s.NotifyDeviceApproved({key, {}}); });
          } else if (a.size() == 2 && a[0] == "logout") {
            VlKbString user(a[1]);
            // The user is captured by value, so each of the two lambdas holds its own copy for the
            // service and escrow sinks.
            kb_controls::fire([user](IVlKbServiceSink& s) { s.OnLogoutAndDeprovision(user); });
            kb_controls::fireEscrow([user](IVlKbEscrowEventSink& s) { s.OnLogoutAndDeprovision(user); });
          } else {
            return false;
          }
          return true;
        }}},
      {"escrow-enable",
       {"escrow-enable", "the escrow service may be used: the escrow sink is installed",
        [](auto&) {
          // The module's escrow entry point is called below, so the command stops here when
          // hasEncryptionEntries says no.
          if (!hasEncryptionEntries()) return false;
          ensureEncryptionHost();
          module().e2eeEscrowEnabled();
          out() << "  escrow sinks " << kb_controls::escrowSinkCount() << "\n";
          return true;
        }}},
      {"escrow-prompt",
       {"escrow-prompt <command> [error CODE]", "the escrow service shows a consent prompt",
        [](auto& a) {
          long command, code = 0;
          if (a.empty() || !toNumber(a[0], command) || command < 0) return false;
          // Three words need "error" and a number; two words pass this test and are turned down by
          // the next one. With one word code stays 0.
          if (a.size() == 3 && (a[1] != "error" || !toNumber(a[2], code))) return false;
          if (a.size() != 1 && a.size() != 3) return false;
          ensureEncryptionHost();
          // The counter lives across commands, giving the call ids EscrowPrompt_1, EscrowPrompt_2
          // and so on. It is raised after the checks, so a rejected line uses up no number.
          static int prompts = 0;
          VlKbErrorOrResult<VlWebPromptText> result;
          result.result = kb_controls::promptFromAccount(static_cast<std::uint64_t>(command));
          // The prompt is marked as a result even when a code is given, so "escrow-prompt 5 error
          // 7" delivers the prompt for command 5 together with error code 7.
          result.isResult = 1;
          result.error = errorOf(static_cast<std::int32_t>(code));
          VlKbString callId("EscrowPrompt_" + std::to_string(++prompts));
          kb_controls::fireEscrow(
              [result, callId](IVlKbEscrowEventSink& s) { s.DisplayConsentPrompt(callId, result); });
          return true;
        }}},
      {"escrow-loading",
       {"escrow-loading", "the escrow service asks for the loading window",
        [](auto&) {
          ensureEncryptionHost();
          kb_controls::fireEscrow([](IVlKbEscrowEventSink& s) { s.NotifyShowEscrowLoadingWindow(); });
          return true;
        }}},
      {"escrow-voicemail",
       {"escrow-voicemail <play|url|start|finished FOLDER|failed CODE>",
        "the escrow service answers about an escrowed voicemail",
        [](auto& a) {
          ensureEncryptionHost();
          // The voicemail answers share this one call id, whichever word is given.
          VlKbString callId("EscrowVoicemail_1");
          long code = 0;
          if (a.size() == 1 && a[0] == "play") {
            VlKbErrorOrResult<VlEscrowVoicemailItemData> r;
            r.isResult = 1;
            r.result.items.resize(1);
            r.result.items[0].voicemailID = "vm-1";
            kb_controls::fireEscrow([r, callId](IVlKbEscrowEventSink& s) { s.OnEscrowPlayVoicemail(callId, r); });
          } else if (a.size() == 1 && a[0] == "url") {
            VlKbErrorOrResult<VlKbString> r;
            r.isResult = 1;
            r.result = "https://voicemail.invalid/play/1";
            kb_controls::fireEscrow(
                [r, callId](IVlKbEscrowEventSink& s) { s.OnRequestVoicemailPlayUrlFinish(callId, r); });
          } else if (a.size() == 1 && a[0] == "start") {
            VlKbErrorOrResult<VlKbEmptyResult> r;
            r.isResult = 1;
            kb_controls::fireEscrow(
                [r, callId](IVlKbEscrowEventSink& s) { s.OnEscrowDownloadVoicemailStart(callId, r); });
          } else if (a.size() == 2 && a[0] == "finished") {
            VlKbErrorOrResult<VlKbString> r;
            r.isResult = 1;
            r.result = a[1];
            kb_controls::fireEscrow(
                [r, callId](IVlKbEscrowEventSink& s) { s.OnEscrowDownloadVoicemailFinished(callId, r); });
          } else if (a.size() == 2 && a[0] == "failed" && toNumber(a[1], code)) {
            VlKbErrorOrResult<VlKbString> r;
            // A failure arrives through the same callback as "finished". It fills in the error
            // and, unlike the other branches, leaves isResult as the type sets it up.
            r.error = errorOf(static_cast<std::int32_t>(code));
            kb_controls::fireEscrow(
                [r, callId](IVlKbEscrowEventSink& s) { s.OnEscrowDownloadVoicemailFinished(callId, r); });
          } else {
            return false;
          }
          return true;
        }}},
      {"toasts",
       {"toasts", "lists the toasts shown on the main and the settings windows",
        [](auto&) {
          int n = 0;
          for (auto& [window, toast] : shownToasts())
            out() << "  " << ++n << ". on " << window << ": " << toast->information()
                  << (toast->type() == VLToastTypeError ? " (error)" : "")
                  << (toast->hasAction() ? " [" + toast->actionName() + "]" : "") << "\n";
          if (!n) out() << "  no toasts\n";
          return true;
        }}},
      {"toast-action",
       {"toast-action <n>", "presses toast n's action button", [](auto& a) { return pressToast(a, false); }}},
      {"toast-close",
       {"toast-close <n>", "presses toast n's close button", [](auto& a) { return pressToast(a, true); }}},
  };
}

// After the alert commands.
VeltHostCommandList windowCommands() {
  return {
      {"e2ee-windows",
       {"e2ee-windows", "prints which encryption windows are shown, where, with which content",
        [](auto&) {
          if (!hasEncryptionEntries()) return false;
          auto windows = encrypt().windows();
          // The table points into the local windows, which therefore must outlive the loop. An
          // empty entry is skipped, while an entry that exists but isn't on screen prints "not
          // shown".
          const std::pair<const char*, const std::optional<VeltHostEncryptWindowEntry>*> named[] = {
              {"detail", &windows.detail}, {"setting", &windows.setting}, {"escrow", &windows.escrow}};
          for (const auto& [name, entry] : named) {
            if (!*entry) continue;
            const auto& w = **entry;
            out() << "  " << name << " window: ";
            if (!w.shown) {
              out() << "not shown\n";
              continue;
            }
            out() << "type " << w.type << " on the " << w.host;
            if (w.command) out() << ", prompt command " << *w.command;
            out() << "\n";
          }
          return true;
        }}},
  };
}

// The initialiser does the registering, so nothing has to call into this code. Because of the &&,
// the window commands are registered only if the first call returns true.
const bool kRegistered = VeltHostRegisterCommands(1900, commands()) && VeltHostRegisterCommands(1920, windowCommands());

// The confirmation in an encryption window's slot comes last.
const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(900, {printWindowAlert, clickWindowAlert, {}});

}  // namespace
