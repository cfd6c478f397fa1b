#pragma once

#include "Diagnostic/IDiagnosticPage.h"

// The page object the engine calls: each operation reaches the diagnostics
// window through the bridge functions below. Main thread.
class IDiagnosticPage_Mac : public diagnostic::IDiagnosticPage {
 public:
  void setSelf(void* self) { self_ = self; }
  bool PostMessageToWebview(const Bsk::CStringT<char>& message) override;
  bool ShowFileExplorer(const Bsk::CStringT<char>& path) override;
  bool ShowCertViewer(const NB_webservice::VerifyCertEvent_s& event) override;
  bool GetDiagWebviewGuid(Bsk::CStringT<char>& guid) override;
  bool OnPageIdle() override { return false; }
  void OnWebMessageRecieved(const Bsk::CStringT<char>& message) override { (void)message; }

 private:
  void* self_ = nullptr;
};

// The bridge to the manager's page controller and the security manager.
void post_message_to_webview(void* self, const Bsk::CStringT<char>& message);
void show_file_explorer(void* self, const Bsk::CStringT<char>& path);
void show_cert_viewer(const NB_webservice::VerifyCertEvent_s& event);
void get_diag_webview_guid(Bsk::CStringT<char>& guid);
