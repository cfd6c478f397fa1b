// velt-host commands for URL actions, the cross-process bus, the host's log-in,
// log-out, sleep and terminate events, and the main menu.

#include <chrono>
#include <ostream>

#include <nlohmann/json.hpp>

#include "App/HostEventProtocols.h"
#include "App/HostNotifications.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSMenuItem.h"
#include "AppKit/NSWorkspace.h"
#include "Foundation/NSJSONSerialization.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostProfileMenu.h"
#include "XProcSocket/VLXProcSocketTransport.h"
#include "hooks/IVeltHostWindowHooks.h"

namespace {

// Injects host events and bus traffic into the running process and waits for their effects. One
// group of commands posts at once: URL actions, bus calls, log-in, log-out, sleep, terminate and
// menu clicks. The await commands instead run the main loop through awaitFor until a condition on
// the window, the received calls or the peers holds, or the time limit passes. A script therefore
// triggers something first and awaits its result afterwards. Bad words and timeouts both return
// false, but only a timeout prints what was awaited.
std::ostream& out() { return VeltHostProcess::out(); }

// The words from `first` on, joined again, parsed as JSON (none: null).
bool payloadFrom(const std::vector<std::string>& args, std::size_t first, nlohmann::json& payload) {
  // Having no words left is valid and gives a null payload: for "url a b" with first = 2, the size
  // 2 is not above 2.
  if (args.size() <= first) {
    payload = nullptr;
    return true;
  }
  std::string text;
  // JSON containing spaces arrives as several words, so they are rejoined with single spaces:
  // {"a": and 1} become {"a": 1}.
  for (std::size_t i = first; i < args.size(); ++i) text += (i > first ? " " : "") + args[i];
  std::string error;
  auto parsed = NSJSONSerialization::JSONObjectWithData(text, &error);
  // On a parse error the message is printed here and the payload is left as it was, so callers
  // just return false.
  if (!parsed) {
    out() << "  bad JSON payload: " << error << "\n";
    return false;
  }
  payload = std::move(*parsed);
  return true;
}

// Accepts 0 to 600 seconds, fractions included. "5s" fails because only 1 of its 2 characters is
// used, "nan" fails the range comparison, and text that is no number makes stod throw, which is
// caught. The value may already be written when the result is false, as with "700", so callers
// must not use it then.
bool seconds(const std::string& text, double& value) {
  try {
    std::size_t used = 0;
    value = std::stod(text, &used);
    return used == text.size() && value >= 0 && value <= 600;
  } catch (...) {
    return false;
  }
}

// Runs the main loop on the real clock until the condition holds or time is up.
bool awaitFor(double limit, const std::function<bool()>& done, const std::string& what) {
  // The cast turns fractional seconds into the run loop's own unit and drops what is smaller than
  // that unit.
  auto timeout = std::chrono::duration_cast<TimeDelta>(std::chrono::duration<double>(limit));
  if (NSRunLoop::mainRunLoop().runUntil(done, timeout)) return true;
  out() << "  timed out waiting for " << what << "\n";
  return false;
}

bool windowVisible() { return VeltHostProcess::hooks().area<IVeltHostWindowHooks>().window().loadedAndVisible; }

// Counts connections from this process's side. The main role counts its connected children; any
// other role has just its own link, so it yields 0 or 1. Without a transport the count is 0.
std::size_t peerCount() {
  auto transport = VeltHostProcess::transport();
  if (!transport) return 0;
  if (transport->role() == VLXProcSocketTransport::Role::Main) return transport->connectedChildIds().size();
  return transport->isConnected() ? 1 : 0;
}

const char* onOff(bool on) { return on ? "yes" : "no"; }

VeltHostCommandList commands() {
  return {
      {"url",
       {"url <feature-path> <action> [json]", "calls a URL action in this process",
        [](auto& a) {
          nlohmann::json payload;
          // The size test protects a[0] and a[1]. payloadFrom comes last, so JSON is parsed, and
          // its error printed, only when the path and action are present.
          if (a.size() < 2 || !payloadFrom(a, 2, payload)) return false;
          // Path and action are joined by a slash: "x/y" and "open" call "x/y/open". The result of
          // the command is whether a handler took the call.
          bool served = VLURLInvocationCenter::shared().invoke(VLURLInvocationModuleNamePT, a[0] + "/" + a[1], payload);
          if (!served) out() << "  no handler for " << a[0] << "/" << a[1] << "\n";
          return served;
        }}},
      {"publish",
       {"publish <toPT|fromPT> <path> [json]", "publishes a call on the cross-process bus",
        [](auto& a) {
          nlohmann::json payload;
          // The direction is checked before the payload, so any other word fails here and the
          // choice of bus below needs only one comparison.
          if (a.size() < 2 || (a[0] != "toPT" && a[0] != "fromPT") || !payloadFrom(a, 2, payload)) return false;
          auto bus = a[0] == "toPT" ? VLXProcEventBus::toPTBus() : VLXProcEventBus::fromPTBus();
          bus->publishCallToPath(a[1], payload);
          return true;
        }}},
      {"login",
       {"login", "the user logs in: the host's login events",
        [](auto& a) {
          if (!a.empty()) return false;
          // Set before the events are posted, so a handler that reads the flag during them already
          // finds the user logged in.
          app_controls::ptAppFacts().loggedIn = true;
          // Each receiver gets both calls back to back inside one post.
          VLRouterCenter::shared().posterForProtocol<VLLoginProtocol>().post([](VLLoginProtocol& t) {
            t.willLogin();
            t.didLogin();
          });
          return true;
        }}},
      {"logout",
       {"logout", "the user logs out: the host's logout events",
        [](auto& a) {
          if (!a.empty()) return false;
          // The sign-out comes before the events and the notification, so their handlers run
          // against the signed-out state. The profile menu is printed last, after all of them have
          // been posted.
          app_controls::signOut();
          VLRouterCenter::shared().posterForProtocol<VLLoginProtocol>().post([](VLLoginProtocol& t) {
            t.willLogout();
            t.didLogout();
          });
          NSNotificationCenter::defaultCenter().postNotificationName(kNoti_LogOut);
          velt_host::printProfileMenuState();
          return true;
        }}},
      {"sleep",
       {"sleep", "the machine goes to sleep (host event and workspace notification)",
        [](auto& a) {
          // A script's pause is advance's.
          if (!a.empty())
            return VeltHostRefuse("sleep puts the machine to sleep and takes no time: for a pause, advance <seconds>");
          // The same sleep is announced on two channels, the host's event and then the workspace
          // notification, because listeners may be attached to either one.
          VLRouterCenter::shared().posterForProtocol<VLPTUIEventCenterProtocol>().post(
              [](VLPTUIEventCenterProtocol& t) { t.machineWillSleep(); });
          NSWorkspace::sharedWorkspace().notificationCenter().postNotificationName(NSWorkspaceWillSleepNotification);
          return true;
        }}},
      {"terminate",
       {"terminate", "the application is about to terminate (the main process's notification, the host's event)",
        [](auto& a) {
          if (!a.empty()) return false;
          NSNotificationCenter::defaultCenter().postNotificationName(kNoti_PTProcessShouldTerminate);
          app_controls::postApplicationWillTerminate();
          return true;
        }}},
      {"menu-click",
       {"menu-click <item>", "validates a main-menu item and clicks it when valid",
        [](auto& a) {
          unsigned long id = 0;
          try {
            // An empty or non-numeric word makes stoul throw; the catch turns that into a plain
            // false.
            if (a.size() != 1) return false;
            id = std::stoul(a[0]);
          } catch (...) {
            return false;
          }
          NSMenuItem item;
          auto menu = app_controls::mainMenu();
          // Validation has to run first: it receives the item whose hidden and checked states are
          // printed next, and its result decides whether the click happens.
          bool valid = menu->validate(id, &item);
          out() << "  menu item " << id << ": valid " << onOff(valid) << ", hidden " << onOff(item.isHidden())
                << ", checked " << onOff(item.state() == NSControlStateValueOn) << "\n";
          if (valid) menu->click(id, &item);
          // An invalid item is still a successful command, since its state was printed; a script
          // has to read "valid no" from the output.
          return true;
        }}},
      {"await-window",
       {"await-window <visible|hidden> <seconds>", "runs the loop until Settings is so",
        [](auto& a) {
          double limit;
          if (a.size() != 2 || (a[0] != "visible" && a[0] != "hidden") || !seconds(a[1], limit)) return false;
          bool visible = a[0] == "visible";
          // The wanted state is captured by value and the window is queried again each time the
          // condition is tested.
          return awaitFor(
              limit, [visible] { return windowVisible() == visible; }, "the window to be " + a[0]);
        }}},
      {"await-bus",
       {"await-bus <seconds> <path> [json]", "runs the loop until that call has arrived",
        [](auto& a) {
          double limit;
          nlohmann::json payload;
          if (a.size() < 2 || !seconds(a[0], limit) || !payloadFrom(a, 2, payload)) return false;
          // Without JSON any payload matches. The flag is needed because payload is null in that
          // case, and comparing it would accept only calls that carry null.
          bool anyPayload = a.size() == 2;
          std::string path = a[1];
          return awaitFor(
              limit,
              [path, payload, anyPayload] {
                // Looks through the whole list of received calls, so one that is already in it
                // satisfies the wait. Payloads compare as JSON values, so the order of object keys
                // does not matter.
                for (const auto& r : VeltHostProcess::received())
                  if (r.path == path && (anyPayload || r.payload == payload)) return true;
                return false;
              },
              "a call to " + path);
        }}},
      {"await-calls",
       {"await-calls <count> <seconds> <path>", "runs the loop until that many calls have arrived",
        [](auto& a) {
          double limit;
          std::size_t count = 0;
          try {
            if (a.size() != 3 || !seconds(a[1], limit)) return false;
            // Reached only once the word count and the time limit are valid; a count that is no
            // number throws into the catch.
            count = std::stoul(a[0]);
          } catch (...) {
            return false;
          }
          std::string path = a[2];
          return awaitFor(
              limit,
              [count, path] {
                std::size_t seen = 0;
                // The comparison adds 1 for a match and 0 otherwise: with calls to p, q and p, the
                // path p gives 2.
                for (const auto& r : VeltHostProcess::received()) seen += r.path == path;
                // More calls than asked for also satisfy the wait, and a count of 0 holds from the
                // start.
                return seen >= count;
              },
              std::to_string(count) + " calls to " + path);
        }}},
      {"await-peers",
       {"await-peers <count> <seconds>", "runs the loop until that many peers are connected",
        [](auto& a) {
          double limit;
          std::size_t count = 0;
          try {
            if (a.size() != 2 || !seconds(a[1], limit)) return false;
            count = std::stoul(a[0]);
          } catch (...) {
            return false;
          }
          // The match is exact, unlike the one for calls: 3 peers do not satisfy a wait for 2, and
          // 0 waits until none is left. Outside the main role a count above 1 can only time out.
          return awaitFor(
              limit, [count] { return peerCount() == count; }, std::to_string(count) + " connected peers");
        }}},
  };
}

// Registers the commands while statics are initialised; the handlers look up the buses, hooks and
// transport only when a command runs.
const bool kRegistered = VeltHostRegisterCommands(1200, commands());

}  // namespace
