#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Diagnostic/IDiagnosticDelegate.h"
#include "Foundation/NSObject.h"

class IDiagnosticPage_Mac;

// The seam to the diagnostics engine: holds the engine and the page object
// it calls, forwards the client's requests while both are there, and
// installs the certificate viewer's hooks at load. Main thread only.
class VLNetworkDiagnosticAdapter : public NSObject {
 public:
  ~VLNetworkDiagnosticAdapter() override;
  static void load() { setupNetworkDiagnostic(); }
  static std::shared_ptr<VLNetworkDiagnosticAdapter> shared();
  static void setupNetworkDiagnostic();
  // The host's diagnostics setting.
  static bool enableDiagnostic();
  // Whether download type 3 is installed; NO without the download manager.
  static bool diagnosticBundleInstalled();
  void loadDiagnosticEnviroment();
  static bool diagnosticEnviromentReady();
  static void notifyDiagnosticOnDemand();
  static bool onWebMessageRecieved(const std::optional<std::string>& message);
  static bool notifyTestMeeting();
  static void notifyTestCert(const std::optional<std::string>& url);
  static void clearHistory();
  static void notifyOpenDataViewerTab();
  static void forceStopDiagnostic();
  static std::optional<std::string> diagnosticComponetsPath();
  static std::string webSocketWhilteListJsStr() { return ""; }

  IDiagnosticPage_Mac* diagnosticPage() const { return page_.get(); }
  const std::shared_ptr<diagnostic::IDiagnosticDelegate>& diagnosticDelegate() const { return engine_; }

 private:
  // The engine, or nil when it is not ready.
  static std::shared_ptr<diagnostic::IDiagnosticDelegate> readyEngine();

  std::unique_ptr<IDiagnosticPage_Mac> page_;
  std::shared_ptr<diagnostic::IDiagnosticDelegate> engine_;
};
