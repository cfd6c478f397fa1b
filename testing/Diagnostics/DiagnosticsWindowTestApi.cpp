/*
 * Opens the network diagnostics window, passes requests to its manager and reads their state. The
 * class keeps nothing itself: it works on the shared manager and static calls, so the effects of
 * one call are still there for the next.
 */
#include "testing/Diagnostics/DiagnosticsWindowTestApi.h"

#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticViewController.h"
#include "Starling/VLPureWindow.h"

namespace velt_testing {

void DiagnosticsWindowTestApi::open(Opener by) {
  // Any opener other than the hot key takes the profiler's route.
  if (by == Opener::HotKey)
    VLNetworkDiagnosticManager::sharedInstance()->showDiagnosticVC(false, true);
  else
    VLNetworkDiagnosticViewController::profilerOpenDiagnosticWindow();
}

void DiagnosticsWindowTestApi::request(Request what, const std::string& url) {
  auto m = VLNetworkDiagnosticManager::sharedInstance();
  switch (what) {
    case Request::DataViewer:
      m->openDataViewerTab();
      break;
    case Request::TestMeeting:
      m->runTestMeeting();
      break;
    case Request::CertTest:
      // The address matters only here; the other requests ignore it.
      m->macNotifyTestCert(url);
      break;
  }
}

DiagnosticsWindowTestApi::State DiagnosticsWindowTestApi::state() {
  auto m = VLNetworkDiagnosticManager::sharedInstance();
  // Filled by position, so the order must match the fields of DiagnosticsState: two neighbouring
  // bools swapped would still compile. A missing components path becomes an empty string.
  return {VLNetworkDiagnosticAdapter::enableDiagnostic(),
          VLNetworkDiagnosticAdapter::diagnosticEnviromentReady(),
          m->installed(),
          m->show(),
          m->baseWindow()->isVisible(),
          m->baseWindow()->level(),
          m->webviewDidLoad(),
          m->dataViewerTabOpened(),
          m->needRunTestMeeting(),
          m->alreadyCertTestAction(),
          m->startDiagnoseMeeting(),
          m->trustAnyway(),
          m->isShowCertViewerHandle(),
          VLNetworkDiagnosticAdapter::diagnosticComponetsPath().value_or("")};
}

}  // namespace velt_testing
