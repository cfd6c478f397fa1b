// velt-host commands for the realistic-avatar wizard's likeness-check step
// of the process velt-host plays: shown alone until the wizard shows it,
// its buttons pressed by title, its state printed, and its service's side.

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostRAPages.h"
#include "VeltHostRAVerifyIdentity.h"
#include "VeltHostRealisticAvatar.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

bool printStep(const velt_testing::Result<velt_testing::RAVerifyState>& answer) {
  if (!VeltHostRAPrintRefusal(answer)) return false;
  const auto& a = answer.value();
  out() << "  " << a.className << (a.shown ? "" : " (not shown)") << ": status " << a.status << " (" << a.statusName
        << ")\n  buttons:";
  for (const auto& b : a.buttons) out() << " " << b.name << (b.enabled ? "" : " (disabled)") << ";";
  out() << "\n  tip " << (a.tipHidden ? "hidden" : "shown") << ": \"" << a.tipText << "\"";
  if (!a.tipIcon.empty()) out() << " with " << a.tipIcon;
  out() << "\n  movement " << a.movement << ", pool";
  for (const auto& mode : a.pool) out() << " " << mode;
  out() << ", check " << (a.enabled ? "enabled" : "not enabled") << "\n  pending:";
  if (a.timeout) out() << " timeout";
  if (a.continuation) out() << " continuation";
  if (!a.timeout && !a.continuation) out() << " nothing";
  out() << "\n";
  return true;
}

IVeltHostRAStepsHooks& hooks() { return VeltHostRAStepsHooks(); }

// The step's state after a host fact, when it is shown.
void printStepIfShown() {
  auto state = VeltHostRASettled(hooks().verifyStep());
  if (state) printStep(state);
}

bool toNumber(const std::string& word, long& value) { return velt_host::toInt(word, value); }

}  // namespace

bool VeltHostRAVerifyHostFact(const std::vector<std::string>& a) {
  if (a.size() != 2) return false;
  long value = 0;
  velt_testing::Result<> answer = velt_testing::Result<>::done();
  if ((a[0] == "verify" || a[0] == "verify-error" || a[0] == "moderation") && toNumber(a[1], value)) {
    auto fact = a[0] == "verify"         ? VeltHostRAVerifyFact::Verify
                : a[0] == "verify-error" ? VeltHostRAVerifyFact::VerifyError
                                         : VeltHostRAVerifyFact::Moderation;
    answer = VeltHostRASettled(hooks().verifyHost(fact, value, ""));
  } else if (a[0] == "verify-refuse" && (a[1] == "enable" || a[1] == "update" || a[1] == "disable")) {
    answer = VeltHostRASettled(hooks().verifyHost(VeltHostRAVerifyFact::Refuse, 0, a[1]));
  } else {
    return false;
  }
  if (!VeltHostRAPrintRefusal(answer)) return false;
  if (a[0] == "verify" || a[0] == "verify-error") printStepIfShown();
  return true;
}

bool VeltHostRAVerifyPrint() { return printStep(VeltHostRASettled(hooks().verifyStep())); }

// The folded commands (ra, ra-page, ra-click) reach this step.
