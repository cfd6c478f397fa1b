#pragma once

// The network diagnostics window: the ways a user opens it, the requests
// that reach it, and what its manager and window show.

#include <string>

#include "testing/Diagnostics/DiagnosticsState.h"

namespace velt_testing {

class DiagnosticsWindowTestApi {
 public:
  enum class Opener { ProfileMenu, HotKey };
  enum class Request { DataViewer, TestMeeting, CertTest };
  using State = DiagnosticsState;

  static void open(Opener by);
  // The General tab's data-viewer link, the host's test meeting, the
  // certificate viewer's test for the address.
  static void request(Request what, const std::string& url = "");
  static State state();
};

}  // namespace velt_testing
