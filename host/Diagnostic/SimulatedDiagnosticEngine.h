#pragma once

#include <memory>
#include <string>

#include "Diagnostic/IDiagnosticDelegate.h"
#include "Diagnostic/IDiagnosticPage.h"
#include "Foundation/RecordLimit.h"

namespace diagnostic {
// The engine, headless: it records each call as "<call>" or "<call> <text>"
// (copying the text) and acts on none; the controls make it call its page.
class SimulatedDiagnosticEngine : public IDiagnosticDelegate {
 public:
  explicit SimulatedDiagnosticEngine(IDiagnosticPage* page) : page_(page) {}
  void OnWebMessage(const std::string& message) override { record("page-message " + message); }
  void ForceStopDiagnostic() override { record("force-stop"); }
  void TestCert(const std::string& url) override { record("test-cert " + url); }
  void TestMeeting() override { record("test-meeting"); }
  void ClearHistory() override { record("clear-history"); }
  void OpenDataViewerTab() override { record("open-data-viewer"); }

  IDiagnosticPage* page() const { return page_; }
  const VLRecord<std::string>& calls() const { return calls_; }

 private:
  void record(std::string call) { vl_recordBounded(calls_, std::move(call)); }
  IDiagnosticPage* page_;
  VLRecord<std::string> calls_;
};
}  // namespace diagnostic
