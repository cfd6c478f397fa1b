// The clips web view operations of the tabs hook, with velt-host as the
// clips feature that owns the view and handles the request names it is told:
// {"op": "clips-open", "url", "names"} loads an address; {"op":
// "clips-reply", "jsCallId", "result"} answers the page (the result as JSON
// text); {"op": "clips"} answers the requests the owner heard, without
// their parameters.
#include "VeltSettingTabsHook.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Clips/WebView/VLClipsWebViewController.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"

namespace {
class VeltHostClipsOwner : public VLClipsWebViewControllerDelegate {
 public:
  std::string clipsWebVCProcessDisplayname() override { return "velt-host clips"; }
  bool clipsWebVCProcessJSBridgeMsgWithFunction(const std::string& function, const std::optional<std::string>& jsCallID,
                                                const std::optional<nlohmann::json>& params) override {
    bool handled = names.count(function) != 0;
    requests.push_back({{"function", function},
                        {"jsCallId", jsCallID ? nlohmann::json(*jsCallID) : nlohmann::json()},
                        {"params", params.has_value()},
                        {"handled", handled}});
    return handled;
  }
  void clipsWebVCErrorViewReloadWithoutURL() override {}

  std::set<std::string> names;
  nlohmann::json requests = nlohmann::json::array();
};

struct Clips {
  std::shared_ptr<VeltHostClipsOwner> owner = std::make_shared<VeltHostClipsOwner>();
  std::shared_ptr<VLClipsWebViewController> vc;
};

// Made on the first open and kept for the process.
Clips& clips() {
  static auto* held = new Clips;
  return *held;
}

nlohmann::json describe(const nlohmann::json&) {
  auto& c = clips();
  if (!c.vc) return {{"error", "no clips view (clips-open <url>)"}};
  auto current = c.vc->currentURLStr();
  nlohmann::json answer{{"current", current ? nlohmann::json(*current) : nlohmann::json()},
                        {"blank", c.vc->isBlank()},
                        {"requests", c.owner->requests}};
  c.owner->requests = nlohmann::json::array();
  return answer;
}

nlohmann::json open(const nlohmann::json& request) {
  auto& c = clips();
  if (!c.vc) {
    c.vc = std::make_shared<VLClipsWebViewController>();
    c.vc->setDelegate(c.owner);
    c.vc->view();
  }
  c.owner->names.clear();
  if (const auto* names = NSJSONPayload(request).value("names"); names && names->is_array())
    for (const auto& n : *names)
      if (n.is_string()) c.owner->names.insert(n.get<std::string>());
  c.vc->startLoadWithUrl(NSJSONPayload(request).string("url"));
  return describe(request);
}

nlohmann::json reply(const nlohmann::json& request) {
  auto& c = clips();
  if (!c.vc) return describe(request);
  NSJSONPayload payload(request);
  auto result = NSJSONSerialization::JSONObjectWithData(payload.string("result").value_or(""));
  if (!result) return {{"error", "the result is not JSON"}};
  c.vc->responseWithJsCallID(payload.string("jsCallId"), result);
  return describe(request);
}

const bool kClipsOps = VeltSettingRegisterTabsOp("clips", describe) && VeltSettingRegisterTabsOp("clips-open", open) &&
                       VeltSettingRegisterTabsOp("clips-reply", reply);
}  // namespace
