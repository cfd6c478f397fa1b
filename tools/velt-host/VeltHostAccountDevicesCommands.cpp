// The My Account page's lists and encryption entrance: the host's session
// records and chat devices, the messenger's events, the calling module's
// prompt, and what the page shows and asks of the host.

#include <ostream>
#include <string>
#include <vector>

#include "App/AccountHostControls.h"
#include "App/DeviceListHostControls.h"
#include "App/PTAppControls.h"
#include "App/VLReceiveCallSettingAPI.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostAccount.h"
#include "VeltHostAlertCommands.h"
#include "VeltHostClickCommand.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostAccountHooks.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostAccountHooks& account() { return VeltHostProcess::hooks().area<IVeltHostAccountHooks>(); }

// Tests a result and reports it in one step: true means the request was refused and its reason is
// already printed, so callers return at once. Only after false may they read value().
template <class T>
bool refused(const velt_testing::Result<T>& result) {
  if (result) return false;
  out() << "  " << result.refusal() << "\n";
  return true;
}

// The loading job runs on the pool; its hand-off on the main queue.
void settle() {
  // The first drain runs main-queue work that may start a loading job, the wait lets that job
  // finish, and the second drain runs what it handed back. Without the last drain, the page would
  // be printed before its new list arrived. This is a single round: pool work started by the
  // second drain is not waited for.
  NSRunLoop::mainRunLoop().runUntilIdle();
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
}

// Sign-out requests reach the host as the page sends them.
struct HostCounts {
  // The initialisers read the running totals when the object is constructed, so declaring a
  // HostCounts takes the snapshot. It has to be declared before the action whose requests are to
  // be shown.
  std::size_t sessions = app_controls::deviceSignOutCalls().size();
  std::size_t chat = app_controls::chatDeviceSignOuts().size();
  int all = app_controls::signOutAllCalls();
};

// The records' texts are the server's: printed escaped, so a name can
// neither start a line of its own nor reach the terminal as a control.
std::string text(const std::string& value) { return VeltHostProcess::printable(value); }

// Prints what was added since the snapshot by starting at the old size: with 2 session sign-outs
// before and 3 now, only index 2 is printed. This relies on the recorded lists growing at their
// end. Requests come out grouped by kind, not in the order they were sent.
void printNewRequests(const HostCounts& before) {
  auto sessions = app_controls::deviceSignOutCalls();
  for (auto i = before.sessions; i < sessions.size(); ++i)
    out() << "  host: sign out session \"" << VeltHostProcess::printable(sessions[i].deviceIdentifier) << "\" at "
          << sessions[i].domain << "\n";
  auto chat = app_controls::chatDeviceSignOuts();
  for (auto i = before.chat; i < chat.size(); ++i)
    out() << "  host: sign out chat device \"" << VeltHostProcess::printable(chat[i].deviceID) << "\" resource \""
          << VeltHostProcess::printable(chat[i].resource) << "\"\n";
  // Signing out of all devices is known only as a count, with no details to print, so each
  // increase gives one identical line.
  for (int i = before.all; i < app_controls::signOutAllCalls(); ++i) out() << "  host: sign out of all devices\n";
}

// Returns false only when the host refuses to give the page's state. Each section is optional and
// is left out when absent, so an empty page prints nothing and still succeeds.
bool printDevices() {
  auto answer = account().devices();
  if (refused(answer)) return false;
  const auto& s = answer.value();
  if (const auto& l = s.sessions) {
    // Rows count from 0, so a focus of 0 is a real row and only a negative value means that no row
    // has the focus.
    out() << "  sessions: " << l->cards.size() << " cards, sign out of all "
          << (l->signOutAllHidden ? "hidden" : "shown") << (l->encryptButton ? ", encryption button" : "")
          << (l->scroller ? ", scroller" : "") << (l->keyMonitor ? ", arrow keys" : "")
          << (l->focus >= 0 ? ", focus on row " + std::to_string(l->focus) : "") << "\n";
    for (const auto& c : l->cards) {
      std::string lines;
      // Each text is escaped before joining, so the " | " between them is the printer's own. Two
      // texts A and B give "A | B".
      for (const auto& t : c.lines) lines += (lines.empty() ? "" : " | ") + text(t);
      const auto& b = c.signOut;
      // Hidden is tested before enabled, so a button that is both prints as "hidden". The chat
      // device rows below follow the same order.
      out() << "    " << c.row << " [" << c.height << "] " << c.icon << ": " << lines
            << (c.tip.empty() ? "" : " tip \"" + text(c.tip) + "\"") << "\n      sign out "
            << (b.hidden    ? "hidden"
                : b.enabled ? "enabled"
                            : "disabled")
            << " tip \"" << text(b.tip) << "\" label \"" << text(b.label) << "\"\n";
    }
  }
  if (const auto& o = s.older) {
    out() << "  chat devices: " << o->rows.size() << " rows, sign out of all "
          << (o->signOutAllEnabled ? "enabled" : "disabled") << "\n";
    for (const auto& r : o->rows)
      out() << "    " << r.row << " " << r.icon << " \"" << text(r.type) << "\" " << text(r.name) << ": " << r.presence
            << " \"" << text(r.status) << "\", sign out "
            << (r.hidden    ? "hidden"
                : r.enabled ? "enabled"
                            : "disabled")
            << " \"" << text(r.help) << "\"\n";
  }
  if (const auto& e = s.entrance)
    out() << "  encryption entrance: " << (e->line ? "under the list, with its line" : "alone") << ", frame "
          << e->frame.x << " " << e->frame.y << " " << e->frame.width << " " << e->frame.height << "\n";
  if (const auto& c = s.confirmation) {
    out() << "  confirmation: " << c->message;
    for (const auto& b : c->buttons) out() << " [" << b << "]";
    out() << "\n";
  }
  return true;
}

// A control of the lists (handled NO for another control).
bool clickAccountDevice(const std::string& name, const std::string& row, bool& handled) {
  // Stays -1 when the click names no row, and clickDevice receives that value.
  long number = -1;
  // The comma expression sets handled and then returns false. A row that is not a number therefore
  // ends the click here as a failure, instead of passing it on as a control that belongs to
  // someone else.
  if (!row.empty() && !velt_host::toInt(row, number)) return handled = true, false;
  HostCounts before;
  if (!VeltHostProcess::sendable(name)) return handled = true, false;
  auto answer = account().clickDevice(name, number);
  // The answer has two layers: an empty optional means the control is not one of these lists',
  // while a refusal inside it means the control is known but could not be clicked. Only the first
  // leaves handled false.
  handled = answer.has_value();
  if (!handled) return false;
  if (refused(*answer)) return false;
  // Requests may be sent from queued work, so the queues are run before the counts are compared
  // and the page is printed.
  settle();
  printNewRequests(before);
  return printDevices();
}

// The confirmation's buttons; NO when none is open.
bool answerAccountConfirmation(const std::string& title) {
  // The return value tells whether the title was dealt with here, not whether it succeeded: an
  // unsendable title and a refused answer both give true. Only an empty answer gives false, which
  // leaves the title to other alerts.
  HostCounts before;
  if (!VeltHostProcess::sendable(title)) return true;
  auto answer = account().answerConfirmation(title);
  if (!answer) return false;
  if (refused(*answer)) return true;
  settle();
  printNewRequests(before);
  printDevices();
  return true;
}

}  // namespace

// Defined outside the unnamed namespace so that other sources can link to it. It drops
// printDevices' result, so a refusal shows only as printed text.
void velt_host::printAccountDevices() { printDevices(); }

namespace {

VeltHostCommandList commands() {
  return {
      {"sessions",
       {"sessions [fixture.json]", "the host's signed-in sessions change (its own fixture by default)",
        [](auto& a) {
          if (a.size() > 1) return false;
          // A load error ends the command before the notification is posted, so the page is not
          // told of a change that did not happen.
          auto error = app_controls::loadUserDeviceRecords(a.empty() ? app_controls::defaultUserDevicesFixture()
                                                                     : std::filesystem::path(a[0]));
          if (error) {
            out() << "  " << *error << "\n";
            return false;
          }
          out() << "  host: " << app_controls::userDeviceRecords().size() << " sessions\n";
          // The host tells of the new list as it does after a refresh.
          NSNotificationCenter::defaultCenter().postNotificationName("PT_EVENT_ON_USERDEVICELIST_UPDATE");
          settle();
          printDevices();
          return true;
        }}},
      {"chat-devices",
       {"chat-devices [fixture.json]", "the messenger's chat devices (its own fixture by default)",
        [](auto& a) {
          if (a.size() > 1) return false;
          auto error = app_controls::loadChatDevices(a.empty() ? app_controls::defaultChatDevicesFixture()
                                                               : std::filesystem::path(a[0]));
          if (error) {
            out() << "  " << *error << "\n";
            return false;
          }
          // Only the stored devices change here: no event is posted and the page is not printed.
          // The messenger-event command is what tells of the list.
          out() << "  messenger: chat devices set, refreshes asked " << app_controls::chatDeviceListRefreshes() << "\n";
          return true;
        }}},
      {"messenger-event",
       {"messenger-event <ready|presence|multi-presence|signed-out <n>>", "the messenger tells of its device list",
        [](auto& a) {
          using E = app_controls::MessengerUIEvent;
          // Filled by toInt inside the last condition, which is reached only with two words.
          // "signed-out 3" posts the event with 3, while "signed-out" alone posts nothing and
          // fails.
          long n = 0;
          if (a.size() == 1 && a[0] == "ready")
            app_controls::postMessengerUIEvent(E::InfoReady);
          else if (a.size() == 1 && a[0] == "presence")
            app_controls::postMessengerUIEvent(E::PresenceChange);
          else if (a.size() == 1 && a[0] == "multi-presence")
            app_controls::postMessengerUIEvent(E::MultiPresenceChange);
          else if (a.size() == 2 && a[0] == "signed-out" && velt_host::toInt(a[1], n))
            app_controls::postMessengerUIEvent(E::DeviceSignedOut, static_cast<std::int32_t>(n));
          else
            return false;
          settle();
          out() << "  messenger: refreshes asked " << app_controls::chatDeviceListRefreshes() << "\n";
          printDevices();
          return true;
        }}},
      {"revoke-result",
       {"revoke-result <n>", "the chat token's revocation ends with that result (0: revoked)",
        [](auto& a) {
          long n;
          // The order matters: n has no value until toInt succeeds. Negative numbers are turned
          // away because the cast to unsigned would make -1 into 4294967295.
          if (a.size() != 1 || !velt_host::toInt(a[0], n) || n < 0) return false;
          app_controls::postRevokeXmppToken(static_cast<std::uint32_t>(n));
          settle();
          printDevices();
          return true;
        }}},
      {"call-queue-prompt",
       {"call-queue-prompt <yes|no|continue>",
        "the calling module prompts before a sign-out leaves its call queues (yes), does not (no), "
        "or the user answered its prompt (continue)",
        [](auto& a) {
          if (a.size() != 1) return false;
          auto api = app_controls::installCallQueueHost();
          if (a[0] == "continue") {
            // "continue" needs a prompt that is still waiting; otherwise nothing is resumed and
            // the command fails.
            if (!api->hasPendingCompletionForTesting()) {
              out() << "  no prompt is waiting\n";
              return false;
            }
            // Taken before the prompt is continued, so that a sign-out sent as a result counts as
            // new and is printed.
            HostCounts before;
            api->continueAfterPromptForTesting();
            settle();
            printNewRequests(before);
            return true;
          }
          // Checked before the setter, whose comparison with "yes" would otherwise take every
          // other word as "no".
          if (a[0] != "yes" && a[0] != "no") return false;
          api->setPromptsBeforeOptOutForTesting(a[0] == "yes");
          return true;
        }}},
      {"sessions-focus",
       {"sessions-focus", "the keyboard moves into the sessions list (its first sign-out button)",
        [](auto& a) {
          // Arguments are checked first, so a mistyped command leaves the focus where it was.
          if (!a.empty() || refused(account().focusDevice())) return false;
          return printDevices();
        }}},
      {"account-devices",
       {"account-devices", "prints the My Account page's lists, encryption entrance and confirmation",
        [](auto& a) { return a.empty() && printDevices(); }}},
  };
}

// The initialiser registers the commands while the program's static objects are set up, so the
// constant's value itself is not read here.
const bool kRegistered = VeltHostRegisterCommands(4500, commands());

const bool kClickPart =
    VeltHostParts<VeltHostClickPart>::add(100, {[](const std::string& control, const std::string& row) {
                                            bool handled = false;
                                            bool done = clickAccountDevice(control, row, handled);
                                            // Turns the two flags into three outcomes: an empty
                                            // optional for a control that is not of these lists,
                                            // true for a click that worked, and false for one that
                                            // was recognised but failed.
                                            return handled ? std::optional<bool>(done) : std::nullopt;
                                          }});

// After the enrolment's alert.
const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(
    600, {{}, [](const std::string& title) { return VeltHostPartActedOrNone(answerAccountConfirmation(title)); }, {}});

}  // namespace
