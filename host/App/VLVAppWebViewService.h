#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/SimulatedVAppWebView.h"
#include "App/VLAppWebViewInstance.h"
#include "App/VLVAppWebViewConfiguration.h"
#include "App/VLVappContext.h"
#include "AppKit/NSView.h"
#include "Foundation/NSError.h"
#include "Foundation/NSObject.h"

// The apps platform's web-view service, found by name
// ("VLVAppWebViewService"; app_controls::setVappWebViewServicePresent takes
// it out). It makes web views from configurations and answers app
// contexts; a context request stays pending until a control completes it,
// on the main thread. Main thread.
class VLVAppWebViewService : public NSObject {
 public:
  static constexpr const char* kClassName = "VLVAppWebViewService";
  static constexpr const char* kConfigurationClassName = "VLVAppWebViewConfiguration";
  using LayoutBlock = std::function<void(const std::shared_ptr<NSView>& webView)>;
  using ContextCompletion = std::function<void(std::optional<VLVappContext> context, NSErrorPtr error)>;

  static std::shared_ptr<VLVAppWebViewService> shareInstance();

  // Runs the layout block with the web view's view on a later main-queue turn.
  std::shared_ptr<VLAppWebViewInstance> createVAppUnifyWebView(
      std::shared_ptr<VLVAppWebViewConfiguration> configuration, LayoutBlock layoutBlock);
  void getAppContextWithAppId(const std::string& appId, std::int64_t appType, const nlohmann::json& extraParams,
                              ContextCompletion completion);
  void destroyVAppWebView(const std::shared_ptr<VLAppWebViewInstance>& instance);
  // A web view made from an equal configuration is still there.
  bool isExistSameConfigVAppUnifyWebView(const std::shared_ptr<VLVAppWebViewConfiguration>& configuration) const;

  struct ContextRequest {
    std::string appId;
    std::int64_t appType = 0;
  };
  // Every request, and those still pending.
  const std::vector<ContextRequest>& contextRequestsForTesting() const { return requests_; }
  std::size_t pendingContextCountForTesting() const { return pending_.size(); }
  // Completes the oldest pending request: with a context, or (nullopt) with
  // an error. NO when none is pending.
  bool completeAppContextForTesting(std::optional<VLVappContext> context);
  // The live web views, oldest first; how many were made and destroyed.
  const std::vector<std::shared_ptr<SimulatedVAppWebView>>& webViewsForTesting() const { return webViews_; }
  int createdCountForTesting() const { return created_; }
  int destroyedCountForTesting() const { return destroyed_; }
  void resetForTesting();

 private:
  std::vector<std::shared_ptr<SimulatedVAppWebView>> webViews_;
  std::vector<ContextRequest> requests_;
  std::vector<ContextCompletion> pending_;
  int created_ = 0;
  int destroyed_ = 0;
};
