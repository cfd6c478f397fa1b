#include "NetworkDiagnostic/VLNetworkDiagnosticViewController.h"

#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"

void VLNetworkDiagnosticViewController::profilerOpenDiagnosticWindow() {
  VLNetworkDiagnosticManager::sharedInstance()->showDiagnosticVC(true, false);
}
