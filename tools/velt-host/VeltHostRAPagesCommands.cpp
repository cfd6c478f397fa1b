// velt-host commands for the realistic-avatar flow's photo preview, photo
// error, generating, ready and creation-failed pages of the process
// velt-host plays, each shown alone in a plain window until the wizard
// shows them: open a page, hand it what the flow would, click its buttons
// by name, play the host's signals and print what the page shows.

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostRAPages.h"
#include "VeltHostRealisticAvatar.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

bool printPage(const velt_testing::Result<std::vector<std::string>>& answer) {
  if (!VeltHostRAPrintRefusal(answer)) return false;
  for (const auto& line : answer.value()) out() << "  " << line << "\n";
  return true;
}

bool host(const std::vector<std::string>& a) {
  if (a.empty() || (a[0] != "preview-ready" && a[0] != "force-update" && a[0] != "frame-size")) return false;
  auto event = VeltHostRAPagesEvent::PreviewReady;
  std::uint64_t value = 0;
  if (a.size() == 1 && a[0] == "preview-ready") {
    event = VeltHostRAPagesEvent::PreviewReady;
  } else if (a.size() == 2 && a[0] == "force-update") {
    char* end = nullptr;
    value = std::strtoull(a[1].c_str(), &end, 0);
    if (*end) return false;
    event = VeltHostRAPagesEvent::ForceUpdate;
  } else if (a.size() == 2 && a[0] == "frame-size") {
    char* end = nullptr;
    value = std::strtoul(a[1].c_str(), &end, 10);
    if (*end) return false;
    event = VeltHostRAPagesEvent::FrameSize;
  } else {
    return false;
  }
  return printPage(VeltHostRASettled(VeltHostRAStepsHooks().resultHost(event, value)));
}

}  // namespace

bool VeltHostRAPagesPrint() { return printPage(VeltHostRASettled(VeltHostRAStepsHooks().resultPage())); }
bool VeltHostRAPagesWidth(double width) {
  return printPage(VeltHostRASettled(VeltHostRAStepsHooks().resizeResult(width)));
}
bool VeltHostRAPagesHostFact(const std::vector<std::string>& a) { return host(a); }

// The folded commands (ra, ra-page, ra-click, ra-set, ra-host) reach these pages.
