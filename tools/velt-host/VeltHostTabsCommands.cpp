// velt-host commands for the built-in tabs: what the host registers and
// broadcasts to them, through the module's tabs hook.

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "App/AudioHostControls.h"
#include "App/NotificationHostControls.h"
#include "AppKit/NSWorkspace.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

// Prints the hook's answer, one key a line; NO when it refused.
bool askTabs(const nlohmann::json& request) {
  auto answer = nlohmann::json::parse(VeltHostProcess::module().tabsRequest(request.dump().c_str()));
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

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::tabsCommands() {
  return {
      {"register-tab", {"register-tab <rooms|notification>", "the host registers a tab only it registers", [](auto& a) {
                          return a.size() == 1 && askTabs({{"op", "register-tab"}, {"tab", a[0]}});
                        }}},
      {"video-event", {"video-event <stopPreview|backgrounds-changed>", "the host broadcasts a video event",
                       [](auto& a) { return a.size() == 1 && askTabs({{"op", "video-event"}, {"event", a[0]}}); }}},
      {"video-page", {"video-page", "prints what the Video & Effects page's effects page shows",
                      [](auto& a) { return a.empty() && askTabs({{"op", "video-page"}}); }}},
      {"event", {"event <id> [yes|no|<number>]", "the panel raises an event with its first argument", [](auto& a) {
                   long id = 0, number = 0;
                   if (a.empty() || a.size() > 2 || !toInt(a[0], id)) return false;
                   nlohmann::json request = {{"op", "event"}, {"id", id}};
                   if (a.size() == 2) {
                     if (a[1] == "yes" || a[1] == "no")
                       request["value"] = a[1] == "yes";
                     else if (toInt(a[1], number))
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
