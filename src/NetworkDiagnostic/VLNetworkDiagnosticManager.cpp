#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"

#include "Helper/VLOndemandProtocol.h"
#include "Helper/VLSTPTHelper.h"
#include "Helper/VLSettingLog.h"
#include "Helper/VLSingleton.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr VLDownloadType kDiagnosticsDownloadType = 3;
}

std::shared_ptr<VLNetworkDiagnosticManager> VLNetworkDiagnosticManager::sharedInstance() {
  return VLSingleton<VLNetworkDiagnosticManager>::shared();
}

void VLNetworkDiagnosticManager::setUp() {
  if (setUp_) return;
  setUp_ = true;
  VLSettingLog("network diagnostics set up");
}

void VLNetworkDiagnosticManager::openDataViewerTab() {
  dataViewerRequested_ = true;
  ++windowShows_;
  VLSettingLog("openDataViewerTab");
}

void VLNetworkDiagnosticManager::showDiagnosticVC(bool reload, bool isFromHotKey) {
  if (!VLNetworkDiagnosticAdapter::enableDiagnostic()) return;
  VLSettingLog("showDiagnosticVC reload:%d hotKey:%d", reload, isFromHotKey);
  ++windowShows_;
}

bool VLNetworkDiagnosticManager::installed() { return VLNetworkDiagnosticAdapter::diagnosticBundleInstalled(); }

bool VLNetworkDiagnosticAdapter::diagnosticBundleInstalled() {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  return downloads && downloads->isInstalledForType(kDiagnosticsDownloadType);
}

bool VLNetworkDiagnosticAdapter::enableDiagnostic() { return VLSTPTHelper::enableDiagnostic(); }
