#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "App/VLAppWebViewInstance.h"
#include "App/VLVAppWebViewConfiguration.h"
#include "App/VLVappContext.h"
#include "AppKit/NSProgressIndicator.h"
#include "Avocet/VLUnifyWebDataStoreHelper.h"
#include "Avocet/VLUnifyWebViewInstanceDelegate.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLErrorView.h"
#include "Starling/VLTimer.h"

class VLVAppWebViewService;

// The apps platform's AI image app, in the create-background flow of
// either process. It finds the app's id (waiting up to 20 s for the
// platform to learn it), makes one web view through the platform's
// web-view service, loads the app's home address with the headers of its
// context, spins while anything loads and offers a refresh when something
// fails. Main thread only.
class VLAIImageWebViewController : public VLBaseViewController, public VLUnifyWebViewInstanceDelegate {
 public:
  static constexpr const char* kAppIdTimerName = "kVLAIImageAppIdTimer";
  static constexpr double kAppIdInterval = 1.0;
  static constexpr std::uint64_t kAppIdChecks = 20;
  static constexpr const char* kProcessDisplayName = "AIImage";
  static constexpr const char* kUserAgent = "Mozilla/5.0 VeltWebKit/537.36 (KHTML, like Gecko) VeltApps/1.0";
  static constexpr std::int64_t kAppLocation = 2;
  static constexpr NSSize kIndicatorSize = {40, 40};
  static constexpr const char* kFailedText = "LN_Apps_WebView_Failed_Loading_282694";

  // initWithAppId:; empty or nil looks the id up.
  static std::shared_ptr<VLAIImageWebViewController> initWithAppId(const std::optional<std::string>& appId);
  ~VLAIImageWebViewController() override;
  // Ends the wait, the spinner and the web view; the data store goes with
  // the last web view of an equal configuration.
  void cleanUp();

  void loadView() override;
  void viewDidLoad() override;
  // The id, else the look-up, else the wait.
  void loadWebViewDataWhenAppIdReady();
  void initWebViewIfNeeded();
  void layoutPlaceholderViews();
  void loadWebViewData();
  void startWaitingForAppId();
  void stopWaitingForAppId();
  void loadHomeUrlWithContent(const VLVappContext& context);
  void didPressRefreshButtonOnErrorView();
  void starLoadingIndicator();
  void stopLoadingIndicatorNeedShowError(bool show, std::uint64_t errorType = 0);

  void unifyWebViewDidStartNavigationWithURL(NSObject& instance, const std::string& url) override;
  void unifyWebViewDidFinishNavigationWithURL(NSObject& instance, const std::string& url) override;
  void unifyWebViewDidFailedNavigationWithURL(NSObject& instance, const std::string& url,
                                              const NSErrorPtr& error) override;
  void unifyWebViewWebContentProcessDidTerminateWithReason(NSObject& instance, int reason) override;

  std::string processDisplayName() const { return kProcessDisplayName; }
  std::shared_ptr<VLVAppWebViewConfiguration> webViewCustomConfiguration();
  static std::shared_ptr<VLUnifyWebDataStoreHelper> dataStoreHelper() {
    return VLUnifyWebDataStoreHelper::shareInstance();
  }
  // Looked up by name at each use; nil while the platform is not loaded.
  static std::shared_ptr<VLVAppWebViewService> vAppWebViewService();

  const std::string& appId() const { return appId_; }
  std::int64_t appType() const { return appType_; }
  bool isRemoteUrl() const { return isRemoteUrl_; }
  void setIsRemoteUrl(bool on) { isRemoteUrl_ = on; }
  bool webViewInited() const { return webViewInited_; }
  const std::shared_ptr<NSProgressIndicator>& loadIndicator();
  const std::shared_ptr<VLErrorView>& errorView();
  bool hasAppIdTimer() const { return appIdTimer_ != nullptr; }
  // The fires of the current wait so far.
  std::uint64_t appIdFireCount() const { return appIdFires_; }
  const std::shared_ptr<VLAppWebViewInstance>& vAppWebView() const { return vAppWebView_; }
  const std::shared_ptr<VLVAppWebViewConfiguration>& config() const { return config_; }

 private:
  VLAIImageWebViewController() = default;
  // nullopt: no id.
  static std::optional<std::string> lookUpAppId(std::int64_t appType);
  void initWebView();
  void log(const char* selector, const std::string& message, int line = __builtin_LINE()) const;

  std::string appId_;
  std::int64_t appType_ = 0;
  bool isRemoteUrl_ = true;
  bool webViewInited_ = false;
  std::shared_ptr<NSProgressIndicator> loadIndicator_;
  std::shared_ptr<VLErrorView> errorView_;
  std::unique_ptr<VLTimer> appIdTimer_;
  std::uint64_t appIdFires_ = 0;
  std::shared_ptr<VLAppWebViewInstance> vAppWebView_;
  std::shared_ptr<VLVAppWebViewConfiguration> config_;
};
