// velt-host commands for the realistic-avatar flow's photo preview, photo
// error, generating, ready and creation-failed pages of the process
// velt-host plays, each shown alone in a plain window until the wizard
// shows them (VeltSettingRealisticAvatarPagesOps.cpp): open a page, hand it
// what the flow would, click its buttons by name, play the host's signals
// and print what the page shows.

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostRAPages.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

bool printPage(const nlohmann::json& answer) {
  if (!VeltHostPrintEffectsRefusal(answer)) return false;
  for (const auto& line : answer["lines"]) out() << "  " << line.get<std::string>() << "\n";
  return true;
}

bool host(const std::vector<std::string>& a) {
  nlohmann::json request = {{"op", "ra-pages-host"}};
  if (a.empty() || (a[0] != "preview-ready" && a[0] != "force-update" && a[0] != "frame-size")) return false;
  if (a.size() == 1 && a[0] == "preview-ready") {
    request["event"] = "preview-ready";
  } else if (a.size() == 2 && a[0] == "force-update") {
    char* end = nullptr;
    auto flags = std::strtoull(a[1].c_str(), &end, 0);
    if (*end) return false;
    request.update({{"event", "force-update"}, {"flags", flags}});
  } else if (a.size() == 2 && a[0] == "frame-size") {
    char* end = nullptr;
    auto scene = std::strtoul(a[1].c_str(), &end, 10);
    if (*end) return false;
    request.update({{"event", "frame-size"}, {"scene", scene}});
  } else {
    return false;
  }
  return printPage(VeltHostAskEffectsSettled(request));
}

}  // namespace

bool VeltHostRAPagesPrint() { return printPage(VeltHostAskEffectsSettled({{"op", "ra-pages"}})); }
bool VeltHostRAPagesWidth(double width) {
  return printPage(VeltHostAskEffectsSettled({{"op", "ra-pages-width"}, {"width", width}}));
}
bool VeltHostRAPagesHostFact(const std::vector<std::string>& a) { return host(a); }

// The folded commands (ra, ra-page, ra-click, ra-set, ra-host) reach these pages.
