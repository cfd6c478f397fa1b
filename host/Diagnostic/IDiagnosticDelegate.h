#pragma once

#include <memory>
#include <string>

namespace diagnostic {
// The diagnostics engine, as the client asks it. The strings are the
// caller's for the call only.
class IDiagnosticDelegate {
 public:
  virtual ~IDiagnosticDelegate() = default;
  virtual void OnWebMessage(const std::string& message) = 0;
  virtual void ForceStopDiagnostic() = 0;
  virtual void TestCert(const std::string& url) = 0;
  virtual void TestMeeting() = 0;
  virtual void ClearHistory() = 0;
  virtual void OpenDataViewerTab() = 0;
};
}  // namespace diagnostic

namespace diagnostic {
class IDiagnosticPage;
// The host's factory: an engine that calls the page, which outlives it.
std::shared_ptr<IDiagnosticDelegate> CreateDiagnosticDelegate(IDiagnosticPage* page);
// The host setting that turns network diagnostics on; off unless set.
bool DiagnosticsEnabledByHost();
}  // namespace diagnostic
