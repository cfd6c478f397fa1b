#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"

#include "Helper/VLSettingLog.h"

std::shared_ptr<VLNetworkDiagnosticManager> VLNetworkDiagnosticManager::sharedInstance() {
  static auto instance = std::make_shared<VLNetworkDiagnosticManager>();
  return instance;
}

void VLNetworkDiagnosticManager::setUp() {
  if (setUp_) return;
  setUp_ = true;
  VLSettingLog("network diagnostics set up");
}
