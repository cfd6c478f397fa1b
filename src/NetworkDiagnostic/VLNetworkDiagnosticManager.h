#pragma once

#include <memory>

#include "Foundation/NSObject.h"

// Network diagnostics; prepared once at start-up, before any diagnostics window.
class VLNetworkDiagnosticManager : public NSObject {
 public:
  static std::shared_ptr<VLNetworkDiagnosticManager> sharedInstance();
  void setUp();
  bool isSetUp() const { return setUp_; }
  // Marks the data-viewer tab as requested and shows the diagnostics window
  // (the window comes with the diagnostics web app).
  void openDataViewerTab();
  bool isDataViewerTabRequested() const { return dataViewerRequested_; }
  int diagnosticsWindowShowCount() const { return windowShows_; }
  // Opens or re-shows the window; nothing while the capability is off.
  void showDiagnosticVC(bool reload, bool isFromHotKey);
  // Whether the diagnostics web app is installed.
  bool installed();

 private:
  bool setUp_ = false;
  bool dataViewerRequested_ = false;
  int windowShows_ = 0;
};

// The on-demand diagnostics component.
class VLNetworkDiagnosticAdapter {
 public:
  // Whether download type 3 is installed; NO without the download manager.
  static bool diagnosticBundleInstalled();
  // The diagnostics capability: NO in this module, so no window opens.
  static bool enableDiagnostic();
};
