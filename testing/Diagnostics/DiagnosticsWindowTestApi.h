#pragma once

// The network diagnostics window: the ways a user opens it, the requests
// that reach it, and what its manager and window show.

#include <string>

#include "testing/Result.h"

namespace velt_testing {

class DiagnosticsWindowTestApi {
 public:
  enum class Opener { ProfileMenu, HotKey };
  enum class Request { DataViewer, TestMeeting, CertTest };
  struct State {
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
    std::string components;
  };

  static void open(Opener by);
  // The General tab's data-viewer link, the host's test meeting, the
  // certificate viewer's test for the address.
  static void request(Request what, const std::string& url = "");
  static State state();
};

}  // namespace velt_testing
