/*
 * Owns the diagnostics engine with the page object it calls back, and forwards requests to the
 * engine once both exist. The certificate hooks are installed separately from the engine and reach
 * the window manager when they fire. Static forwarders go through readyEngine, so before
 * loadDiagnosticEnviroment has run they do nothing or return false. The manager relies on those
 * false results to keep or reroute work.
 */
#include "NetworkDiagnostic/VLNetworkDiagnosticAdapter.h"

#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Foundation/VLThreadCheck.h"
#include "Kestrel/VLSecurityMgr.h"
#include "NetworkDiagnostic/IDiagnosticPage_Mac.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "Plover/SettingUpdateNotifier.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr VLDownloadType kDiagnosticsDownloadType = 3;
constexpr vpref::vPolicyScene kPolicyScene = 0;
constexpr std::int32_t kDiagnosticsSettingId = 29;
constexpr std::int32_t kOnDemandFlag = 1;

std::shared_ptr<VLOndemandProtocol> downloads() {
  return VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
}
std::shared_ptr<VLNetworkDiagnosticManager> manager() { return VLNetworkDiagnosticManager::sharedInstance(); }
}  // namespace

// The engine was given a raw pointer to page_, so the adapter's reference to it is dropped while
// the page still exists. The destructor is defined here because unique_ptr needs the complete
// IDiagnosticPage_Mac type to delete it.
VLNetworkDiagnosticAdapter::~VLNetworkDiagnosticAdapter() { engine_.reset(); }

std::shared_ptr<VLNetworkDiagnosticAdapter> VLNetworkDiagnosticAdapter::shared() {
  return VLSingleton<VLNetworkDiagnosticAdapter>::shared();
}

void VLNetworkDiagnosticAdapter::setupNetworkDiagnostic() {
  auto security = VLSecurityMgr::sharedInstance();
  // Each hook looks the manager up when it is called, so installing the hooks does not itself
  // create the manager and its window.
  security->setIsShowCertViewerHandleGetter([] { return manager()->isShowCertViewerHandle(); });
  security->setIsShowCertViewerHandleSetter([](bool on) { manager()->setIsShowCertViewerHandle(on); });
  security->setTrustAnywayHandler([] { manager()->setTrustAnyway(true); });
  const auto& viewer = security->certificateViewer();
  viewer->setCertTestHandler([](const std::string& url) { manager()->macNotifyTestCert(url); });
  viewer->setShouldShowCertTestButton([] { return enableDiagnostic(); });
  viewer->setIsShowCertViewerHandle([] { return manager()->isShowCertViewerHandle(); });
  viewer->setSetShowCertViewerHandle([](bool on) { manager()->setIsShowCertViewerHandle(on); });
}

bool VLNetworkDiagnosticAdapter::enableDiagnostic() { return diagnostic::DiagnosticsEnabledByHost(); }

bool VLNetworkDiagnosticAdapter::diagnosticBundleInstalled() {
  auto d = downloads();
  return d && d->isInstalledForType(kDiagnosticsDownloadType);
}

void VLNetworkDiagnosticAdapter::loadDiagnosticEnviroment() {
  VL_CHECK_MAIN_THREAD();
  // A missing bundle is just logged; only the host's setting stops the engine from being made.
  if (!manager()->installed()) VLSettingLog("Diagnostic bundle installed is NO");
  if (!enableDiagnostic()) {
    VLSettingLog("Disenable VELT DIAGNOSTIC");
    return;
  }
  // Repeated calls keep the existing pair, so every opening of the window may call this.
  if (engine_ && page_) return;
  // The page must be made first, since the engine is created with its address.
  page_ = std::make_unique<IDiagnosticPage_Mac>();
  page_->setSelf(this);
  engine_ = diagnostic::CreateDiagnosticDelegate(page_.get());
}

// Returns a shared reference, which keeps the engine alive for the length of the caller's call. It
// may create the adapter, but never the engine.
std::shared_ptr<diagnostic::IDiagnosticDelegate> VLNetworkDiagnosticAdapter::readyEngine() {
  auto adapter = shared();
  if (!adapter->engine_ || !adapter->page_) return nullptr;
  return adapter->engine_;
}

bool VLNetworkDiagnosticAdapter::diagnosticEnviromentReady() { return readyEngine() != nullptr; }

void VLNetworkDiagnosticAdapter::notifyDiagnosticOnDemand() {
  vstref::NotifySettingUpdate(kPolicyScene, kDiagnosticsSettingId, "", kOnDemandFlag);
}

// False means that the engine did not get the message; the page controller then offers it to the
// manager instead.
bool VLNetworkDiagnosticAdapter::onWebMessageRecieved(const std::optional<std::string>& message) {
  auto engine = readyEngine();
  if (!engine || !message) return false;
  engine->OnWebMessage(*message);
  return true;
}

// The manager keeps its test request pending until this returns true.
bool VLNetworkDiagnosticAdapter::notifyTestMeeting() {
  auto engine = readyEngine();
  if (!engine) return false;
  engine->TestMeeting();
  return true;
}

void VLNetworkDiagnosticAdapter::notifyTestCert(const std::optional<std::string>& url) {
  auto engine = readyEngine();
  if (engine && url) engine->TestCert(*url);
}

void VLNetworkDiagnosticAdapter::clearHistory() {
  if (auto engine = readyEngine()) engine->ClearHistory();
}

void VLNetworkDiagnosticAdapter::notifyOpenDataViewerTab() {
  if (auto engine = readyEngine()) engine->OpenDataViewerTab();
}

void VLNetworkDiagnosticAdapter::forceStopDiagnostic() {
  if (auto engine = readyEngine()) engine->ForceStopDiagnostic();
}

std::optional<std::string> VLNetworkDiagnosticAdapter::diagnosticComponetsPath() {
  auto d = downloads();
  if (!d) return std::nullopt;
  // An empty path is turned into nullopt, so callers have a single no-component case to test.
  auto path = d->bundlePathForType(kDiagnosticsDownloadType);
  if (path.empty()) return std::nullopt;
  return path;
}
