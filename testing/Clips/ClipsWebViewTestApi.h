#pragma once

// The clips web view as the clips feature that owns it works it: load an
// address, hear the page's requests, answer them.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Clips/WebView/VLClipsWebViewController.h"
#include "testing/Result.h"

namespace velt_testing {

// The view's owner: records each request it is handed and handles the names
// it is told (every name until told otherwise).
class ClipsOwnerRecorder : public VLClipsWebViewControllerDelegate {
 public:
  struct Request {
    std::string function;
    std::optional<std::string> jsCallID;
    std::optional<nlohmann::json> params;
    bool handled = false;
  };

  explicit ClipsOwnerRecorder(std::string displayName, std::optional<NSColor> background = std::nullopt);

  void handleAll(bool handles);
  void handleOnly(std::set<std::string> names);
  // The requests heard since the last take.
  std::vector<Request> take();

  std::string clipsWebVCProcessDisplayname() override { return displayName_; }
  bool clipsWebVCProcessJSBridgeMsgWithFunction(const std::string& function, const std::optional<std::string>& jsCallID,
                                                const std::optional<nlohmann::json>& params) override;
  void clipsWebVCErrorViewReloadWithoutURL() override {}
  bool respondsToClipsWebVCBackgroundColor() const override { return background_.has_value(); }
  NSColor clipsWebVCBackgroundColor() override { return background_.value_or(NSColor()); }

  std::vector<Request> requests;

 private:
  std::string displayName_;
  std::optional<NSColor> background_;
  bool handlesAll_ = true;
  std::set<std::string> names_;
};

class ClipsWebViewTestApi {
 public:
  // A controller of the owner's, its view loaded.
  explicit ClipsWebViewTestApi(std::shared_ptr<ClipsOwnerRecorder> owner);

  // The owner loads the address and handles only the names.
  void open(const std::optional<std::string>& url, std::set<std::string> names);
  // The owner answers a request with a result written as JSON; refused when it is not JSON.
  Result<> reply(const std::optional<std::string>& jsCallID, const std::string& resultJSON);
  std::vector<ClipsOwnerRecorder::Request> requests() { return owner_->take(); }

  const std::shared_ptr<VLClipsWebViewController>& controller() const { return vc_; }

 private:
  std::shared_ptr<ClipsOwnerRecorder> owner_;
  std::shared_ptr<VLClipsWebViewController> vc_;
};

}  // namespace velt_testing
