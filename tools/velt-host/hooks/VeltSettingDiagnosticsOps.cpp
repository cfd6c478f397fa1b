// The network diagnostics operations of the tabs hook:
// {"op": "diagnostics"} answers the manager's flags and the window;
// {"op": "diagnostics-open", "hotkey"} opens the window as the host's hot
// key or the profile menu does; {"op": "diagnostics-request", "kind",
// "url"} makes the data-viewer, test-meeting or certificate-test request.
#include "VeltSettingTabsHook.h"

#include <nlohmann/json.hpp>

#include "Foundation/NSJSONPayload.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticViewController.h"
#include "Starling/VLPureWindow.h"

namespace {
using Manager = VLNetworkDiagnosticManager;

// Reads nothing from the request; the parameter is there so that the function can be registered as
// an operation. open and requestOf call it after they have acted, so their answers show the flags
// as the action left them.
nlohmann::json describe(const nlohmann::json&) {
  auto m = Manager::sharedInstance();
  // "components" is an empty string when the adapter gives no path, so the key is present either
  // way.
  return {{"enabled", VLNetworkDiagnosticAdapter::enableDiagnostic()},
          {"ready", VLNetworkDiagnosticAdapter::diagnosticEnviromentReady()},
          {"installed", m->installed()},
          {"show", m->show()},
          {"visible", m->baseWindow()->isVisible()},
          {"level", m->baseWindow()->level()},
          {"webviewDidLoad", m->webviewDidLoad()},
          {"dataViewerTabOpened", m->dataViewerTabOpened()},
          {"needRunTestMeeting", m->needRunTestMeeting()},
          {"alreadyCertTestAction", m->alreadyCertTestAction()},
          {"startDiagnoseMeeting", m->startDiagnoseMeeting()},
          {"trustAnyway", m->trustAnyway()},
          {"isShowCertViewerHandle", m->isShowCertViewerHandle()},
          {"components", VLNetworkDiagnosticAdapter::diagnosticComponetsPath().value_or("")}};
}

nlohmann::json open(const nlohmann::json& request) {
  // Without a readable "hotkey" the value is false, so a bare "diagnostics-open" takes the profile
  // menu's way.
  if (NSJSONPayload(request).boolean("hotkey").value_or(false))
    Manager::sharedInstance()->showDiagnosticVC(false, true);
  else
    VLNetworkDiagnosticViewController::profilerOpenDiagnosticWindow();
  return describe(request);
}

nlohmann::json requestOf(const nlohmann::json& request) {
  NSJSONPayload payload(request);
  auto kind = payload.string("kind").value_or("");
  auto m = Manager::sharedInstance();
  // Kinds match as whole strings. Another kind calls nothing on the manager and gets an error
  // instead of the flags: "foo" answers "no request foo".
  if (kind == "data-viewer")
    m->openDataViewerTab();
  else if (kind == "test-meeting")
    m->runTestMeeting();
  else if (kind == "cert-test")
    m->macNotifyTestCert(payload.string("url"));
  else
    return {{"error", "no request " + kind}};
  return describe(request);
}

// The && chain registers in order and stops at the first registration that returns false, leaving
// the later operations out.
const bool kDiagnosticsOps = VeltSettingRegisterTabsOp("diagnostics", describe) &&
                             VeltSettingRegisterTabsOp("diagnostics-open", open) &&
                             VeltSettingRegisterTabsOp("diagnostics-request", requestOf);
}  // namespace
