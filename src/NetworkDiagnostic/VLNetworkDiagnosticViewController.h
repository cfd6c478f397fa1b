#pragma once

// The diagnostics window's page; the profile menu's health check opens the
// window through it.
class VLNetworkDiagnosticViewController {
 public:
  static void profilerOpenDiagnosticWindow();
};
