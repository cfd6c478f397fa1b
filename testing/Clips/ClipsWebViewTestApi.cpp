/*
 * Plays the owner of the clips web view: the recorder logs the page's requests and decides by name
 * which it handles, while ClipsWebViewTestApi loads addresses and sends results back.
 */
#include "testing/Clips/ClipsWebViewTestApi.h"

#include <utility>

#include "Foundation/NSJSONSerialization.h"

namespace velt_testing {

ClipsOwnerRecorder::ClipsOwnerRecorder(std::string displayName, std::optional<NSColor> background)
    : displayName_(std::move(displayName)), background_(std::move(background)) {}

void ClipsOwnerRecorder::handleAll(bool handles) {
  handlesAll_ = handles;
  // Old names would otherwise still be handled after handleAll(false).
  names_.clear();
}

void ClipsOwnerRecorder::handleOnly(std::set<std::string> names) {
  handlesAll_ = false;
  names_ = std::move(names);
}

// The exchange leaves an empty list, so a request is returned once.
std::vector<ClipsOwnerRecorder::Request> ClipsOwnerRecorder::take() { return std::exchange(requests, {}); }

bool ClipsOwnerRecorder::clipsWebVCProcessJSBridgeMsgWithFunction(const std::string& function,
                                                                  const std::optional<std::string>& jsCallID,
                                                                  const std::optional<nlohmann::json>& params) {
  // After handleOnly with just "close", a "close" request returns true and "open" false, but both
  // are recorded.
  bool handled = handlesAll_ || names_.count(function) != 0;
  requests.push_back({function, jsCallID, params, handled});
  return handled;
}

ClipsWebViewTestApi::ClipsWebViewTestApi(std::shared_ptr<ClipsOwnerRecorder> owner)
    : owner_(std::move(owner)), vc_(std::make_shared<VLClipsWebViewController>()) {
  // Set before view() loads the view, so the owner can already answer during loading.
  vc_->setDelegate(owner_);
  vc_->view();
}

void ClipsWebViewTestApi::open(const std::optional<std::string>& url, std::set<std::string> names) {
  // Names are set before the load starts, so the page's first requests meet them.
  owner_->handleOnly(std::move(names));
  vc_->startLoadWithUrl(url);
}

Result<> ClipsWebViewTestApi::reply(const std::optional<std::string>& jsCallID, const std::string& resultJSON) {
  auto result = NSJSONSerialization::JSONObjectWithData(resultJSON);
  // Nothing is sent to the page in this case.
  if (!result) return Result<>::refused("the result is not JSON");
  vc_->responseWithJsCallID(jsCallID, result);
  return Result<>::done();
}

}  // namespace velt_testing
