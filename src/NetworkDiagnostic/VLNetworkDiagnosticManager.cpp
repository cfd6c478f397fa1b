#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"

#include "Helper/VLSettingLog.h"
#include "Helper/VLSingleton.h"

std::shared_ptr<VLNetworkDiagnosticManager> VLNetworkDiagnosticManager::sharedInstance() {
  return VLSingleton<VLNetworkDiagnosticManager>::shared();
}

void VLNetworkDiagnosticManager::setUp() {
  if (setUp_) return;
  setUp_ = true;
  VLSettingLog("network diagnostics set up");
}
