// velt-host commands for the built-in tabs: what the host registers and
// broadcasts to them, through the module's tabs hook.

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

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
  };
}
