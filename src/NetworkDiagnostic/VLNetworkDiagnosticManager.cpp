#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"

#include "Helper/VLSingleton.h"

#include "Helper/VLSettingLog.h"

std::shared_ptr<VLNetworkDiagnosticManager> VLNetworkDiagnosticManager::sharedInstance() {
  return VLSingleton<VLNetworkDiagnosticManager>::shared();
}

void VLNetworkDiagnosticManager::setUp() {
  if (setUp_) return;
  setUp_ = true;
  VLSettingLog("network diagnostics set up");
}
