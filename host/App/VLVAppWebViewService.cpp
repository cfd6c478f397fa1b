/*
 * Makes simulated web views and holds app-context requests until a control answers them. Each view
 * made is kept alive in webViews_ until it is destroyed or the service is reset, and the
 * configuration check searches that same list. Context completions wait in pending_ and are
 * answered one at a time, oldest first. Registration by class name happens at load, and the switch
 * at the end takes the service's name out or puts it back without touching the views or requests
 * held.
 */
#include "App/VLVAppWebViewService.h"

#include <algorithm>

#include "App/VappHostControls.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSClassFromString.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"

namespace {
constexpr const char* kContextErrorDomain = "VLVAppWebViewService";
constexpr long kContextUnavailable = 1;

// The configuration class is registered in both cases; the flag decides only about the service's
// name.
void registerClasses(bool service) {
  NSRegisterClass(VLVAppWebViewService::kConfigurationClassName,
                  {[] { return std::make_shared<VLVAppWebViewConfiguration>(); }, nullptr});
  if (service)
    NSRegisterClass(VLVAppWebViewService::kClassName, {nullptr, [] { return VLVAppWebViewService::shareInstance(); }});
  else
    NSUnregisterClass(VLVAppWebViewService::kClassName);
}

// The platform's classes are there once the kit is loaded.
const bool kRegistered = (registerClasses(true), true);
}  // namespace

std::shared_ptr<VLVAppWebViewService> VLVAppWebViewService::shareInstance() {
  return VLKitShared<VLVAppWebViewService>();
}

std::shared_ptr<VLAppWebViewInstance> VLVAppWebViewService::createVAppUnifyWebView(
    std::shared_ptr<VLVAppWebViewConfiguration> configuration, LayoutBlock layoutBlock) {
  auto webView = std::make_shared<SimulatedVAppWebView>(std::move(configuration));
  webViews_.push_back(webView);
  ++created_;
  if (layoutBlock) {
    std::weak_ptr<SimulatedVAppWebView> weak = webView;
    // Posted instead of run here, so the caller has the returned view before its layout block
    // runs. The weak capture keeps the queued block from prolonging the view's life: if nobody
    // holds the view by then, the layout is skipped.
    dispatch_async(dispatch_get_main_queue(), [weak, layoutBlock = std::move(layoutBlock)] {
      if (auto made = weak.lock()) layoutBlock(made->webView());
    });
  }
  return webView;
}

void VLVAppWebViewService::getAppContextWithAppId(const std::string& appId, std::int64_t appType,
                                                  const nlohmann::json& extraParams, ContextCompletion completion) {
  (void)extraParams;
  vl_recordBounded(requests_, ContextRequest{appId, appType});
  // An empty completion is queued too, so it still uses up one answer.
  pending_.push_back(std::move(completion));
}

bool VLVAppWebViewService::completeAppContextForTesting(std::optional<VLVappContext> context) {
  if (pending_.empty()) return false;
  auto completion = std::move(pending_.front());
  // Removed before it is called, so a completion that asks for another context finds the queue
  // already without itself.
  pending_.erase(pending_.begin());
  // Tested before the context is moved away; the completion gets either a context or an error, not
  // both.
  NSErrorPtr error = context ? nullptr : NSError::errorWithDomain(kContextErrorDomain, kContextUnavailable);
  if (completion) completion(std::move(context), std::move(error));
  return true;
}

void VLVAppWebViewService::destroyVAppWebView(const std::shared_ptr<VLAppWebViewInstance>& instance) {
  auto before = webViews_.size();
  webViews_.erase(std::remove_if(webViews_.begin(), webViews_.end(),
                                 [&](const auto& made) { return made.get() == instance.get(); }),
                  webViews_.end());
  // Counts what was really removed: going from 3 views to 2 adds 1, while a null, unknown or
  // already destroyed instance adds 0.
  destroyed_ += static_cast<int>(before - webViews_.size());
}

bool VLVAppWebViewService::isExistSameConfigVAppUnifyWebView(
    const std::shared_ptr<VLVAppWebViewConfiguration>& configuration) const {
  if (!configuration) return false;
  return std::any_of(webViews_.begin(), webViews_.end(), [&](const auto& made) {
    return made->configuration() && made->configuration()->isEqual(*configuration);
  });
}

void VLVAppWebViewService::resetForTesting() {
  webViews_.clear();
  requests_.clear();
  // Waiting completions are dropped without being called.
  pending_.clear();
  created_ = destroyed_ = 0;
}

namespace app_controls {
void setVappWebViewServicePresent(bool present) { registerClasses(present); }
}  // namespace app_controls
