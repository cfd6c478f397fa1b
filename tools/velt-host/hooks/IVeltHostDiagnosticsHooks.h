#pragma once

// The network diagnostics window: its manager's flags and window, the ways
// it opens and the requests that reach it. Each act answers the state it left.

#include <string>

#include "VeltHostHooks.h"

struct VeltHostDiagnosticsState {
  bool enabled = false;
  bool ready = false;
  bool installed = false;
  bool show = false;
  bool visible = false;
  long level = 0;
  bool webviewDidLoad = false;
  bool dataViewerTabOpened = false;
  bool needRunTestMeeting = false;
  bool alreadyCertTestAction = false;
  bool startDiagnoseMeeting = false;
  bool trustAnyway = false;
  bool isShowCertViewerHandle = false;
  std::string components;  // empty: none
};

enum class VeltHostDiagnosticsRequest { DataViewer, TestMeeting, CertTest };

class IVeltHostDiagnosticsHooks : public VeltHostHookArea {
 public:
  virtual VeltHostDiagnosticsState state() = 0;
  // By the host's hot key, or else the profile menu.
  virtual VeltHostDiagnosticsState open(bool hotkey) = 0;
  virtual VeltHostDiagnosticsState request(VeltHostDiagnosticsRequest kind, const std::string& url) = 0;
};
