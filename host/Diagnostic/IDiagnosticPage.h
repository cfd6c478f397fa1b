#pragma once

#include "Diagnostic/VerifyCertEvent_s.h"
#include "Plover/CStringT.h"

namespace diagnostic {
// What the engine calls on the page it was handed, on the main thread.
class IDiagnosticPage {
 public:
  virtual ~IDiagnosticPage() = default;
  virtual bool PostMessageToWebview(const Bsk::CStringT<char>& message) = 0;
  virtual bool ShowFileExplorer(const Bsk::CStringT<char>& path) = 0;
  virtual bool ShowCertViewer(const NB_webservice::VerifyCertEvent_s& event) = 0;
  virtual bool GetDiagWebviewGuid(Bsk::CStringT<char>& guid) = 0;
  virtual bool OnPageIdle() = 0;
  virtual void OnWebMessageRecieved(const Bsk::CStringT<char>& message) = 0;
};
}  // namespace diagnostic
