// The network diagnostics window's hooks, through its test API.

#include <memory>

#include "IVeltHostDiagnosticsHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingSettledAfter.h"
#include "testing/Diagnostics/DiagnosticsWindowTestApi.h"

namespace {

using Api = velt_testing::DiagnosticsWindowTestApi;

class DiagnosticsHooks final : public IVeltHostDiagnosticsHooks {
 public:
  // open and request end here too, so each answer passes through VeltSettingSettledAfter and is
  // not the API's raw state.
  VeltHostDiagnosticsState state() override { return VeltSettingSettledAfter(Api::state()); }

  VeltHostDiagnosticsState open(bool hotkey) override {
    Api::open(hotkey ? Api::Opener::HotKey : Api::Opener::ProfileMenu);
    return state();
  }

  VeltHostDiagnosticsState request(VeltHostDiagnosticsRequest kind, const std::string& url) override {
    // There is no default case: a kind outside these three makes no request and still gets the
    // state back.
    switch (kind) {
      case VeltHostDiagnosticsRequest::DataViewer:
        Api::request(Api::Request::DataViewer);
        break;
      case VeltHostDiagnosticsRequest::TestMeeting:
        Api::request(Api::Request::TestMeeting);
        break;
      case VeltHostDiagnosticsRequest::CertTest:
        // Only this request uses url; for the other two kinds it is ignored.
        Api::request(Api::Request::CertTest, url);
        break;
    }
    return state();
  }
};

// Registered during static initialisation, with the registry taking over the object.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostDiagnosticsHooks>(std::make_unique<DiagnosticsHooks>());

}  // namespace
