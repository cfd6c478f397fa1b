// The apps platform's helper and the conference's apps interface, answering
// the virtual-background app's id from the facts a test or velt-host sets.

#include "App/IVappConfAPI.h"
#include "App/VLVAppWebViewService.h"
#include "App/VLVappHelperProtocol.h"
#include "App/VappHostControls.h"
#include "Avocet/Controls.h"
#include "Foundation/NSObject.h"
#include "Starling/VLRouterCenter.h"

namespace {
// Bytes that are not UTF-8.
constexpr const char* kNotUTF8 = "\xff\xfe";

class SimVappHelper : public NSObject, public VLVappHelperProtocol {
 public:
  bool respondsToGetVBAppId() const override { return app_controls::vappAppIdFacts().helperAnswersAppId; }
  std::optional<std::string> getVBAppId() override { return app_controls::vappAppIdFacts().vbAppId; }
};
}  // namespace

namespace app_controls {
VappAppIdFacts& vappAppIdFacts() {
  static auto* facts = new VappAppIdFacts;
  return *facts;
}

void installVappHelper() {
  VLRouterCenter::shared().registerSingletonForProtocol<VLVappHelperProtocol>(std::make_shared<SimVappHelper>());
}

void resetVappWebViews() {
  vappAppIdFacts() = {};
  setVappWebViewServicePresent(true);
  VLVAppWebViewService::shareInstance()->resetForTesting();
  avocet_controls::reset();
}
}  // namespace app_controls

// The conference's apps interface of the simulated conference side.
class SimulatedVappConfAPI : public IVappConfAPI {
 public:
  bool GetVBAppInfo(Bsk::CStringT<char>& appId, Bsk::CStringT<char>& extra) override {
    const auto& facts = app_controls::vappAppIdFacts();
    if (!facts.vbAppId) return false;
    appId = facts.nonUTF8 ? std::string(kNotUTF8) : *facts.vbAppId;
    extra = {};
    return true;
  }
};

IVappConfAPI* SimulatedVappConfAPIInstance() {
  static auto* api = new SimulatedVappConfAPI;
  return app_controls::vappAppIdFacts().confVappAPIPresent ? api : nullptr;
}
