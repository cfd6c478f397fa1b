/*
 * Passes the engine's page calls on to the diagnostics window and the security manager. The
 * methods delegate to free bridge functions, which look up the shared manager on each call and go
 * through its page controller.
 */
#include "NetworkDiagnostic/IDiagnosticPage_Mac.h"

#include "Base/VLSettingLog.h"
#include "Kestrel/VLSecurityMgr.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticViewController.h"

bool IDiagnosticPage_Mac::PostMessageToWebview(const Bsk::CStringT<char>& message) {
  // An empty message is refused here, and false tells the engine so; other messages return true
  // even if the controller later drops them as not JSON.
  if (message.str().empty()) return false;
  post_message_to_webview(self_, message);
  return true;
}

bool IDiagnosticPage_Mac::ShowFileExplorer(const Bsk::CStringT<char>& path) {
  show_file_explorer(self_, path);
  return true;
}

bool IDiagnosticPage_Mac::ShowCertViewer(const NB_webservice::VerifyCertEvent_s& event) {
  show_cert_viewer(event);
  return true;
}

bool IDiagnosticPage_Mac::GetDiagWebviewGuid(Bsk::CStringT<char>& guid) {
  get_diag_webview_guid(guid);
  return true;
}

// The engine's texts are UTF-8 and stay so: a C-string default encoding
// would garble what is not ASCII.
void post_message_to_webview(void* self, const Bsk::CStringT<char>& message) {
  (void)self;
  VLNetworkDiagnosticManager::sharedInstance()->vc()->postDiagnosticMessageToWebview(message.str());
}

void show_file_explorer(void* self, const Bsk::CStringT<char>& path) {
  (void)self;
  VLNetworkDiagnosticManager::sharedInstance()->vc()->showFileExplorer(path.str());
}

void show_cert_viewer(const NB_webservice::VerifyCertEvent_s& event) {
  VLSettingLog("show_cert_viewer");
  auto manager = VLNetworkDiagnosticManager::sharedInstance();
  // Once the user has chosen to trust anyway, no further alert appears, though ShowCertViewer
  // still returns true.
  if (manager->trustAnyway()) return;
  VLSettingLog("set isShowCertViewerHandle is YES");
  // Set before the alert is requested, because the security manager and certificate viewer read
  // this flag through the hooks that setupNetworkDiagnostic installs.
  manager->setIsShowCertViewerHandle(true);
  VLSecurityMgr::sharedInstance()->showSecurityInDiagnoseCertAlertWithEvent(event);
}

void get_diag_webview_guid(Bsk::CStringT<char>& guid) {
  auto id = VLNetworkDiagnosticManager::sharedInstance()->vc()->getWebViewGuid();
  // Without a web view the caller's guid keeps the value it came with.
  if (id && !id->empty()) guid = Bsk::CStringT<char>(*id);
}
