// velt-host commands for the built-in tabs: what the host registers and
// broadcasts to them, through the module's tabs hook.

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "App/AudioHostControls.h"
#include "App/NotificationHostControls.h"
#include "AppKit/NSWorkspace.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLBuddyProfileCardProtocol.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostCommand.h"
#include "VeltHostLegacyHooks.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

// Prints the hook's answer, one key a line; NO when it refused.
bool askTabs(const nlohmann::json& request) {
  auto answer = VeltHostProcess::ask(VeltHostLegacyHooks().tabsRequest, request);
  if (answer.contains("error")) {
    out() << "  " << answer["error"].get<std::string>() << "\n";
    return false;
  }
  for (const auto& [key, value] : answer.items()) out() << "  " << key << ": " << value.dump() << "\n";
  return true;
}

// Asks, then prints what the host's helper, calling module and workspace
// were told meanwhile.
bool askHeard(const nlohmann::json& request) {
  auto helper = app_controls::notificationHelperCalls().size();
  auto calling = app_controls::callingModuleCalls().size();
  auto opened = NSWorkspace::sharedWorkspace().openedURLsForTesting().size();
  bool ok = askTabs(request);
  auto print = [](const char* who, const std::vector<std::string>& calls, std::size_t from) {
    for (auto i = from; i < calls.size(); ++i) out() << "  " << who << ": " << calls[i] << "\n";
  };
  print("notification helper", app_controls::notificationHelperCalls(), helper);
  print("calling module", app_controls::callingModuleCalls(), calling);
  print("opened", NSWorkspace::sharedWorkspace().openedURLsForTesting(), opened);
  return ok;
}

VeltHostCommandList commands() {
  return {
      {"register-tab", {"register-tab <rooms|notification>", "the host registers a tab only it registers", [](auto& a) {
                          return a.size() == 1 && askTabs({{"op", "register-tab"}, {"tab", a[0]}});
                        }}},
      {"video-event", {"video-event <stopPreview|backgrounds-changed>", "the host broadcasts a video event",
                       [](auto& a) { return a.size() == 1 && askTabs({{"op", "video-event"}, {"event", a[0]}}); }}},
      {"chat", {"chat <operation> [args]",
                "the chat module calls the chat settings (bounce, idle-minutes, link-preview, sidebar, unread, "
                "tab-count, mute-in-call, translation, drop-thread <on|off> [confirm|cancel], blocked-users, enabled)",
                [](auto& a) {
                  if (a.empty()) return false;
                  auto panels = app_controls::buddyProfileCard()->shownOver().size();
                  bool ok = askTabs({{"op", "chat"}, {"operation", a[0]}, {"args", std::vector<std::string>(a.begin() + 1, a.end())}});
                  if (app_controls::buddyProfileCard()->shownOver().size() > panels) out() << "  blocked-users panel shown\n";
                  if (a[0] == "drop-thread") out() << "  restarts: " << app_controls::applicationRestarts() << "\n";
                  return ok;
                }}},
      {"chat-storage", {"chat-storage list | chat-storage clean <n...>",
                        "the chat storage page lists the sessions keeping files (under $VELT_CHAT_HOME), or cleans some",
                        [](auto& a) {
                          if (a.empty()) return false;
                          if (const char* home = std::getenv("VELT_CHAT_HOME")) app_controls::chatUI()->home = home;
                          if (a[0] == "list" && a.size() == 1) return askTabs({{"op", "chat-storage"}, {"action", "list"}});
                          if (a[0] != "clean" || a.size() < 2) return false;
                          auto positions = nlohmann::json::array();
                          for (std::size_t i = 1; i < a.size(); ++i) {
                            long n;
                            if (!velt_host::toInt(a[i], n)) return false;
                            positions.push_back(n);
                          }
                          return askTabs({{"op", "chat-storage"}, {"action", "clean"}, {"positions", positions}});
                        }}},
      {"system-appearance", {"system-appearance <light|dark>", "the system's appearance changes", [](auto& a) {
                               if (a.size() != 1 || (a[0] != "light" && a[0] != "dark")) return false;
                               app_controls::ptAppFacts().darkMode = a[0] == "dark";
                               NSNotificationCenter::defaultCenter().postNotificationName("VeltAppearanceDidChange");
                               NSRunLoop::mainRunLoop().runUntilIdle();
                               return true;
                             }}},
      {"video-page", {"video-page", "prints what the Video & Effects page's effects page shows",
                      [](auto& a) { return a.empty() && askTabs({{"op", "video-page"}}); }}},
      {"event", {"event <id> [yes|no|<number>]", "the panel raises an event with its first argument", [](auto& a) {
                   long id = 0, number = 0;
                   if (a.empty() || a.size() > 2 || !velt_host::toInt(a[0], id)) return false;
                   nlohmann::json request = {{"op", "event"}, {"id", id}};
                   if (a.size() == 2) {
                     if (a[1] == "yes" || a[1] == "no")
                       request["value"] = a[1] == "yes";
                     else if (velt_host::toInt(a[1], number))
                       request["value"] = number;
                     else
                       return false;
                   }
                   return askHeard(request);
                 }}},
      {"phone-event", {"phone-event <ringtone-settings|call-queue>", "the phone module posts to its listeners",
                       [](auto& a) { return a.size() == 1 && askHeard({{"op", "phone-event"}, {"kind", a[0]}}); }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(2100, commands());

}  // namespace
