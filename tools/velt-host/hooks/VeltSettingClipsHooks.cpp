// The clips web view's hooks, through its test API; the view is made on the
// first open and kept for the process.

#include <memory>
#include <optional>
#include <set>

#include "IVeltHostClipsHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingSettledAfter.h"
#include "testing/Clips/ClipsWebViewTestApi.h"

namespace {

using velt_testing::ClipsOwnerRecorder;
using velt_testing::ClipsWebViewTestApi;

class ClipsHooks final : public IVeltHostClipsHooks {
 public:
  Answer requests() override { return VeltSettingSettledAfter(describe()); }

  Answer open(const std::string& url, const std::vector<std::string>& names) override {
    // Later opens reuse this view and its owner, while the handled names are passed anew with each
    // address.
    if (!clips_) clips_.emplace(std::make_shared<ClipsOwnerRecorder>("velt-host clips"));
    clips_->open(url, std::set<std::string>(names.begin(), names.end()));
    return requests();
  }

  Answer reply(const std::optional<std::string>& jsCallId, const std::string& resultJSON) override {
    // With no view this falls through to requests(), which gives the "no clips view" refusal. A
    // refused reply is also settled before it is returned.
    if (clips_)
      if (auto replied = clips_->reply(jsCallId, resultJSON); !replied)
        return VeltSettingSettledAfter(Answer::refused(replied.refusal()));
    return requests();
  }

 private:
  // Parameters are reported only as present or absent, their content is left out.
  Answer describe() {
    if (!clips_) return Answer::refused("no clips view (clips-open <url>)");
    VeltHostClipsState state{clips_->controller()->currentURLStr(), clips_->controller()->isBlank(), {}};
    for (const auto& r : clips_->requests())
      state.requests.push_back({r.function, r.jsCallID, r.params.has_value(), r.handled});
    return state;
  }

  // Empty until the first open, which is how the other methods tell that there is no view yet.
  std::optional<ClipsWebViewTestApi> clips_;
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostClipsHooks>(std::make_unique<ClipsHooks>());

}  // namespace
