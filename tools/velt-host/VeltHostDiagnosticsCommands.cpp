// velt-host commands for the network diagnostics window: the host's
// diagnostics setting, the ways it opens, the three requests, and the
// engine and certificate viewer played to it.

#include <ostream>
#include <string>
#include <vector>

#include "Avocet/VLUnifyWebViewService.h"
#include "Diagnostic/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLSecurityMgr.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "hooks/IVeltHostDiagnosticsHooks.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostDiagnosticsHooks& diagnostics() { return VeltHostProcess::hooks().area<IVeltHostDiagnosticsHooks>(); }

const char* yesNo(bool on) { return on ? "yes" : "no"; }

// Runs the main loop until nothing is waiting, so that work queued by a request has had its turn
// before anything is printed.
void settle() { NSRunLoop::mainRunLoop().runUntilIdle(); }

// The window's flags come from the state passed in, while the alert count, the engine's calls and
// the pages' scripts are read at the time of printing. After a request the two can therefore stem
// from different moments.
bool printDiagnostics(const VeltHostDiagnosticsState& d) {
  out() << "  diagnostics " << (d.enabled ? "on" : "off") << ", engine " << (d.ready ? "ready" : "not ready")
        << ", component installed " << yesNo(d.installed) << ", components folder "
        << (d.components.empty() ? "(none)" : d.components) << "\n";
  out() << "  window " << (d.visible ? "visible" : "hidden") << ", level " << d.level << ", shown " << yesNo(d.show)
        << ", page loaded " << yesNo(d.webviewDidLoad) << "\n";
  out() << "  pending: data viewer " << yesNo(d.dataViewerTabOpened) << ", test meeting " << yesNo(d.needRunTestMeeting)
        << ", certificate test " << yesNo(d.alreadyCertTestAction) << "\n";
  out() << "  meeting test running " << yesNo(d.startDiagnoseMeeting) << ", trust anyway " << yesNo(d.trustAnyway)
        << ", certificate viewer for diagnostics " << yesNo(d.isShowCertViewerHandle) << ", alerts "
        << VLSecurityMgr::sharedInstance()->diagnoseAlertCountForTesting() << "\n";
  // With no engine there are no engine lines; the first line's "not ready" comes from the state
  // and not from this check.
  if (auto engine = diagnostic_controls::engine())
    for (const auto& call : engine->calls()) out() << "  engine: " << call << "\n";
  for (const auto& web : VLUnifyWebViewService::shareInstance()->webViewsForTesting()) {
    // Other features' web views share the service's list and are passed over. Every view of this
    // module type is printed, not just the newest.
    if (web->configuration()->moduleType != 26) continue;
    out() << "  page " << (web->currentURL().empty() ? "(none)" : web->currentURL()) << "\n";
    for (const auto& script : web->scripts()) out() << "  script: " << script << "\n";
  }
  return true;
}

// Asks for the state anew, so commands that changed something through the engine or the security
// manager print what holds afterwards.
bool describe() { return printDiagnostics(diagnostics().state()); }

// Prints the state that the request itself answered, taken before settle ran the loop; the
// diagnostics command shows the flags as they stand after it.
bool request(VeltHostDiagnosticsRequest kind) {
  auto answer = diagnostics().request(kind, "");
  settle();
  return printDiagnostics(answer);
}

// Three outcomes: an empty optional means there was no engine to ask, while false is an answer
// that came from one.
void printAnswer(const char* what, const std::optional<bool>& answer) {
  out() << "  " << what << ": " << (answer ? (*answer ? "true" : "false") : "no engine") << "\n";
}

VeltHostCommandList commands() {
  return {
      {"diagnostics",
       {"diagnostics [on|off]", "sets the host's diagnostics setting, or prints the window's state",
        [](auto& a) {
          // Without a word the command just prints. Setting the switch prints nothing, so a second
          // call without words is needed to see the state.
          if (a.empty()) return describe();
          if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
          diagnostic_controls::setDiagnosticsEnabled(a[0] == "on");
          return true;
        }}},
      {"diagnostics-open",
       {"diagnostics-open [hotkey]", "opens the diagnostics window (the profile menu, or the hot key)",
        [](auto& a) {
          if (a.size() > 1 || (a.size() == 1 && a[0] != "hotkey")) return false;
          // The check above leaves hotkey as the only possible word, so whether there is a word is
          // enough to choose the hot key's way in.
          auto answer = diagnostics().open(!a.empty());
          settle();
          return printDiagnostics(answer);
        }}},
      {"data-viewer",
       {"data-viewer", "the General tab asks for the data-viewer tab",
        [](auto& a) { return a.empty() && request(VeltHostDiagnosticsRequest::DataViewer); }}},
      {"test-meeting",
       {"test-meeting", "the host asks for a test meeting",
        [](auto& a) { return a.empty() && request(VeltHostDiagnosticsRequest::TestMeeting); }}},
      {"cert-test",
       {"cert-test <url>", "the certificate viewer's test button for the address",
        [](auto& a) {
          if (a.size() != 1) return false;
          // False means the viewer shows no test button. That is printed and the state still
          // follows, so the command succeeds either way.
          bool pressed = VLSecurityMgr::sharedInstance()->certificateViewer()->pressCertTestButtonForTesting(a[0]);
          if (!pressed) out() << "  the test button is hidden\n";
          settle();
          return describe();
        }}},
      {"engine-post",
       {"engine-post <json>", "the engine posts a text to the page",
        [](auto& a) {
          std::string text;
          // Joins the words with single spaces, so {"a": and 1} are posted as {"a": 1}. No words
          // at all post an empty text rather than bring up the usage.
          for (std::size_t i = 0; i < a.size(); ++i) text += (i ? " " : "") + a[i];
          printAnswer("posted", diagnostic_controls::postToPage(text));
          return describe();
        }}},
      {"engine-reveal",
       {"engine-reveal <path>", "the engine asks to reveal a file",
        [](auto& a) {
          if (a.size() != 1) return false;
          // Prints just the engine's answer, not the window's state as the other engine commands
          // do.
          printAnswer("revealed", diagnostic_controls::revealPath(a[0]));
          return true;
        }}},
      {"engine-cert",
       {"engine-cert", "the engine reports a certificate problem",
        [](auto& a) {
          if (!a.empty()) return false;
          printAnswer("shown", diagnostic_controls::showCertificateEvent());
          return describe();
        }}},
      {"cert-trust",
       {"cert-trust", "the user chooses \"trust anyway\" in the certificate alert",
        [](auto& a) {
          if (!a.empty()) return false;
          // False is reported as a missing hook and does not fail the command; the state is
          // printed in both cases.
          if (!VLSecurityMgr::sharedInstance()->chooseTrustAnywayForTesting()) out() << "  no hook\n";
          return describe();
        }}},
  };
}

// The table is built before main, but the hooks and the engine are first reached when a command
// runs.
const bool kRegistered = VeltHostRegisterCommands(4700, commands());

}  // namespace
