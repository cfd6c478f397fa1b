#pragma once

// What the network diagnostics window's manager and window show. Standard
// library only: velt-host reads it from the hooks' answers.

#include <string>

namespace velt_testing {

struct DiagnosticsState {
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

}  // namespace velt_testing
