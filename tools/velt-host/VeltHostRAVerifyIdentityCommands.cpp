// velt-host commands for the realistic-avatar wizard's likeness-check step
// of the process velt-host plays: shown alone until the wizard shows it,
// its buttons pressed by title, its state printed, and its service's side.

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostRAPages.h"
#include "VeltHostRAVerifyIdentity.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

bool printStep(const nlohmann::json& a) {
  if (!VeltHostPrintEffectsRefusal(a)) return false;
  out() << "  " << a["class"].get<std::string>() << (a["shown"].get<bool>() ? "" : " (not shown)") << ": status "
        << a["status"] << " (" << a["statusName"].get<std::string>() << ")\n  buttons:";
  for (const auto& b : a["buttons"])
    out() << " " << b["name"].get<std::string>() << (b["enabled"].get<bool>() ? "" : " (disabled)") << ";";
  const auto& tip = a["tip"];
  out() << "\n  tip " << (tip["hidden"].get<bool>() ? "hidden" : "shown") << ": \"" << tip["text"].get<std::string>()
        << "\"";
  if (!tip["icon"].get<std::string>().empty()) out() << " with " << tip["icon"].get<std::string>();
  out() << "\n  movement " << a["movement"] << ", pool";
  for (const auto& mode : a["pool"]) out() << " " << mode;
  out() << ", check " << (a["enabled"].get<bool>() ? "enabled" : "not enabled") << "\n  pending:";
  if (a["timeout"].get<bool>()) out() << " timeout";
  if (a["continuation"].get<bool>()) out() << " continuation";
  if (!a["timeout"].get<bool>() && !a["continuation"].get<bool>()) out() << " nothing";
  out() << "\n";
  return true;
}

bool askStep(const nlohmann::json& request) { return printStep(VeltHostAskEffectsSettled(request)); }

// The step's state after a host fact, when it is shown.
void printStepIfShown() {
  auto state = VeltHostAskEffectsSettled({{"op", "ra-verify"}});
  if (!state.contains("error")) printStep(state);
}

bool toNumber(const std::string& word, long& value) { return velt_host::toInt(word, value); }

}  // namespace

bool VeltHostRAVerifyHostFact(const std::vector<std::string>& a) {
  if (a.size() != 2) return false;
  nlohmann::json request = {{"op", "ra-verify-host"}};
  long value = 0;
  if ((a[0] == "verify" || a[0] == "verify-error" || a[0] == "moderation") && toNumber(a[1], value)) {
    request.update({{"what", a[0]}, {"value", value}});
  } else if (a[0] == "verify-refuse" && (a[1] == "enable" || a[1] == "update" || a[1] == "disable")) {
    request.update({{"what", "refuse"}, {"request", a[1]}});
  } else {
    return false;
  }
  auto answer = VeltHostAskEffectsSettled(request);
  if (!VeltHostPrintEffectsRefusal(answer)) return false;
  if (a[0] == "verify" || a[0] == "verify-error") printStepIfShown();
  return true;
}

bool VeltHostRAVerifyPrint() { return askStep({{"op", "ra-verify"}}); }

// The folded commands (ra, ra-page, ra-click) reach this step.
