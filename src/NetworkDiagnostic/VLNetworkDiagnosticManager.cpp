/*
 * Runs the diagnostics window and holds requests that arrive before its page can serve them. A
 * request sets a flag and calls showDiagnosticVC, which loads the page and the engine; when the
 * page finishes loading, the controller calls the handle methods, which pass the request on and
 * clear the flag. Closing the window stops the engine's work and resets the per-run state. A newly
 * downloaded component reloads the page if the window is open.
 */
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"

#include <nlohmann/json.hpp>

#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLThreadCheck.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticViewController.h"
#include "Starling/VLPureWindow.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace {
constexpr NSRect kWindowRect{{0, 0}, {880, 600}};
constexpr NSSize kMinSize{880, 600};
constexpr unsigned kNonactivatingPanel = 128;
constexpr unsigned kFullSizeContentView = 0x8000;
constexpr unsigned kWindowStyle = kNonactivatingPanel | NSWindowStyleMaskTitled | NSWindowStyleMaskClosable |
                                  NSWindowStyleMaskMiniaturizable | NSWindowStyleMaskResizable | kFullSizeContentView;
constexpr const char* kTitleKey = "LN_Hotkey_Start_Advanced_Diagnostics_946381";
constexpr const char* kSelectKey = "LN_Select_37969";
constexpr const char* kKeyNotification = "NSWindowDidBecomeKeyNotification";
constexpr VLDownloadType kDiagnosticsDownloadType = 3;
constexpr const char* kMeetingTestKey = "6";

}  // namespace

std::shared_ptr<VLNetworkDiagnosticManager> VLNetworkDiagnosticManager::sharedInstance() {
  // init is separate from the constructor because it hands out a weak reference to the manager,
  // which needs an owner first. It runs under the singleton's lock, so nothing reached from init
  // may call sharedInstance() again: the mutex is not recursive and the thread would block on
  // itself.
  return VLSingleton<VLNetworkDiagnosticManager>::shared([] {
    auto manager = std::make_shared<VLNetworkDiagnosticManager>();
    manager->init();
    return manager;
  });
}

void VLNetworkDiagnosticManager::init() {
  baseWindow_ = VLPureWindow::make(kWindowRect, kWindowStyle, NSBackingStoreBuffered, false);
  baseWindow_->setBackgroundColor(NSColor::whiteColor());
  baseWindow_->setCanBecomeKeyWindow(true);
  baseWindow_->setHasShadow(true);
  baseWindow_->setTitle(localizedString(kTitleKey));
  // The window is closed and shown again many times, so closing must not release it.
  baseWindow_->setReleasedWhenClosed(false);
  baseWindow_->center();
  baseWindow_->setMinSize(kMinSize);
  installed_ = VLNetworkDiagnosticAdapter::diagnosticBundleInstalled();
  if (!installed_) VLSettingLog("Add Diagnostic installed notification");
  baseWindow_->setDelegate(weakSelf(this));
  // This first vc() call builds the controller, after baseWindow_ is set, so the page view takes
  // the window's frame size.
  baseWindow_->setContentView(vc()->view());
}

VLNetworkDiagnosticManager::~VLNetworkDiagnosticManager() {
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

const std::shared_ptr<VLNetworkDiagnosticViewController>& VLNetworkDiagnosticManager::vc() {
  if (!vc_) {
    vc_ = VLNetworkDiagnosticViewController::make();
    auto frame = baseWindow_ ? baseWindow_->frame() : kWindowRect;
    vc_->view()->setFrame({{0, 0}, frame.size});
  }
  return vc_;
}

void VLNetworkDiagnosticManager::setUp() {
  VL_CHECK_MAIN_THREAD();
  // A second call would register the observer again and handle each key-window change twice.
  if (setUp_) return;
  setUp_ = true;
  VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(strongSelf(this));
  std::weak_ptr<VLNetworkDiagnosticManager> weak = weakSelf(this);
  // With no object given, the notification arrives for every window that becomes key, and the
  // handler compares it with its own. The weak capture keeps the notification centre from holding
  // the manager alive.
  NSNotificationCenter::defaultCenter().addObserver(this, kKeyNotification, nullptr, [weak](const NSNotification& n) {
    if (auto self = weak.lock()) self->windowClickedWithNotification(n);
  });
  VLSettingLog("network diagnostics set up");
}

void VLNetworkDiagnosticManager::showDiagnosticVC(bool reload, bool isFromHotKey) {
  VL_CHECK_MAIN_THREAD();
  if (!VLNetworkDiagnosticAdapter::enableDiagnostic()) return;
  if (show_) baseWindow_->orderOut();
  baseWindow_->makeKeyAndOrderFront();
  baseWindow_->setLevel(kFloatingLevel);
  // A hot key on an open window only brings it forward, leaving the page and a running test alone.
  // On a closed window it makes the engine before loading the page. The other callers start the
  // page first, and reload an open one only when asked.
  if (isFromHotKey) {
    if (show_) return;
    VLNetworkDiagnosticAdapter::shared()->loadDiagnosticEnviroment();
    vc()->initWebview();
  } else {
    if (reload || !show_) vc()->initWebview();
    VLNetworkDiagnosticAdapter::shared()->loadDiagnosticEnviroment();
  }
  show_ = true;
}

void VLNetworkDiagnosticManager::hiddenDiagnosticVC() { baseWindow_->close(); }

void VLNetworkDiagnosticManager::openDataViewerTab() {
  dataViewerTabOpened_ = true;
  VLSettingLog("openDataViewerTab");
  showDiagnosticVC(!show_, false);
}

void VLNetworkDiagnosticManager::runTestMeeting() {
  needRunTestMeeting_ = true;
  showDiagnosticVC(!show_, false);
}

// The address is stored before the window opens, so that the finished page load finds it. An
// engine that is not ready forces a reload, as only a new load leads to handleWhetherCertTest.
void VLNetworkDiagnosticManager::macNotifyTestCert(const std::optional<std::string>& url) {
  if (!url) return;
  alreadyCertTestAction_ = true;
  requestUrl_ = url;
  showDiagnosticVC(!VLNetworkDiagnosticAdapter::diagnosticEnviromentReady(), false);
}

// Flag and address are cleared together on every page load, so one request yields at most one
// test.
void VLNetworkDiagnosticManager::handleWhetherCertTest() {
  if (alreadyCertTestAction_ && requestUrl_) VLNetworkDiagnosticAdapter::notifyTestCert(requestUrl_);
  alreadyCertTestAction_ = false;
  requestUrl_.reset();
}

// Unlike the certificate request, this one survives a load that finds no engine: the flag drops
// only when notifyTestMeeting returns true.
void VLNetworkDiagnosticManager::handleRunTestMeeting() {
  if (needRunTestMeeting_ && VLNetworkDiagnosticAdapter::notifyTestMeeting()) needRunTestMeeting_ = false;
}

void VLNetworkDiagnosticManager::handleOpenDataViewerTab() {
  if (!dataViewerTabOpened_) return;
  VLNetworkDiagnosticAdapter::notifyOpenDataViewerTab();
  dataViewerTabOpened_ = false;
}

// Handles page messages that the engine did not take. The name comes from functionName, or from
// apiName if that is missing or empty. For example, a StopDiagnostic message whose params object
// has the key "6" reaches handleMeetingTest and clears startDiagnoseMeeting_.
void VLNetworkDiagnosticManager::judgeFunctionHandles(const std::optional<std::string>& message) {
  if (!message) return;
  auto body = NSJSONSerialization::JSONObjectWithData(*message);
  if (!body || !body->is_object()) return;
  NSJSONPayload payload(*body);
  auto name = payload.string("functionName");
  if (!name || name->empty()) name = payload.string("apiName");
  if (!name || (*name != "StartDiagnostic" && *name != "StopDiagnostic")) return;
  const auto* params = payload.value("params");
  // args is consulted when params is absent or not an object; an empty params object does not fall
  // back and ends the call.
  if (!params || !params->is_object()) params = payload.value("args");
  if (!params || !params->is_object() || params->empty()) return;
  if (params->contains(kMeetingTestKey)) handleMeetingTest(*name);
}

void VLNetworkDiagnosticManager::handleMeetingTest(const std::string& name) {
  if (name == "StopDiagnostic") startDiagnoseMeeting_ = false;
}

void VLNetworkDiagnosticManager::downloadFinishedWithType(std::uint64_t type, std::uint64_t result,
                                                          std::uint64_t reason, const std::shared_ptr<NSError>& error) {
  (void)error;
  // A check that finds the newest component already present must not count as an arrival, because
  // diagnosticBundleLoaded reloads an open page and that reload asks for the same download again.
  if (type == kDiagnosticsDownloadType && result == VLDownloadResultSucceeded &&
      reason != VLDownloadResultReasonAlreadyNewest)
    diagnosticBundleLoaded();
}

void VLNetworkDiagnosticManager::diagnosticBundleLoaded() {
  VLSettingLog("Notification diagnostic bundle installed");
  installed_ = true;
  VLNetworkDiagnosticAdapter::notifyDiagnosticOnDemand();
  // A closed window needs no work here, as its next opening loads the page anyway.
  if (show_) showDiagnosticVC(true, false);
}

void VLNetworkDiagnosticManager::windowWillClose(const NSNotification& notification) {
  (void)notification;
  // Destroys the web view, so with show_ false the next opening has to build a new one.
  vc()->vcForceStopDiagnostic();
  show_ = false;
  webviewDidLoad_ = false;
  baseWindow_->setLevel(kNormalLevel);
  // One choice silences certificate alerts for this run only.
  trustAnyway_ = false;
}

void VLNetworkDiagnosticManager::windowClickedWithNotification(const NSNotification& notification) {
  if (!notification.object) return;
  // The window floats above others only while it is the key window; when another becomes key, it
  // drops to the normal level.
  baseWindow_->setLevel(notification.object == baseWindow_.get() ? kFloatingLevel : kNormalLevel);
}

std::string VLNetworkDiagnosticManager::titleSelectStr() const { return localizedString(kSelectKey); }
