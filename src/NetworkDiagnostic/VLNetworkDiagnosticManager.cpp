#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"

#include "Helper/VLSettingLog.h"
#include "Helper/VLOndemandProtocol.h"
#include "Helper/VLSingleton.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr VLDownloadType kDiagnosticComponentType = 3;

bool diagnosticBundleInstalled() {
  auto ondemand = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  return ondemand && ondemand->isInstalledForType(kDiagnosticComponentType);
}
}  // namespace

// Read on first use rather than at creation: the manager is made at start-up,
// before anything needs the download manager.
bool VLNetworkDiagnosticManager::installed() {
  if (!installed_) installed_ = diagnosticBundleInstalled();
  return *installed_;
}

std::shared_ptr<VLNetworkDiagnosticManager> VLNetworkDiagnosticManager::sharedInstance() {
  return VLSingleton<VLNetworkDiagnosticManager>::shared();
}

void VLNetworkDiagnosticManager::setUp() {
  if (setUp_) return;
  setUp_ = true;
  VLSettingLog("network diagnostics set up");
}
