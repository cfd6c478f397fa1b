#pragma once

// The network diagnostics window: its manager's flags and window, the ways
// it opens and the requests that reach it. Each act answers the state it left.

#include <string>

#include "VeltHostHooks.h"
#include "testing/Diagnostics/DiagnosticsState.h"

using VeltHostDiagnosticsState = velt_testing::DiagnosticsState;

enum class VeltHostDiagnosticsRequest { DataViewer, TestMeeting, CertTest };

class IVeltHostDiagnosticsHooks : public VeltHostHookArea {
 public:
  virtual VeltHostDiagnosticsState state() = 0;
  // By the host's hot key, or else the profile menu.
  virtual VeltHostDiagnosticsState open(bool hotkey) = 0;
  virtual VeltHostDiagnosticsState request(VeltHostDiagnosticsRequest kind, const std::string& url) = 0;
};
