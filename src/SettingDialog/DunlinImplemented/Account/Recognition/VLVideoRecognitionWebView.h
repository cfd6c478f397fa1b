#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Avocet/VLUnifyWebViewDelegate.h"
#include "Avocet/VLUnifyWebViewProtocol.h"
#include "Starling/VLBaseViewController.h"

class VLBaseView;
class VLWebLoadingView;

// The face-image enrolment page of the account's web domain, shown in the
// Settings window: enrol, update or delete. It hands the web session to the
// site in a cookie, spins until the page says it has loaded, resizes its
// window when the page asks and closes when the page is done. What the page
// sends is outside input: only the four messages of a page on the web
// domain's https host count. Main thread only.
class VLVideoRecognitionWebView : public VLBaseViewController, public VLUnifyWebViewDelegate {
 public:
  // The error page the web view shows for a code of 0.
  static constexpr std::int64_t kGenericErrorPageType = 12;

  ~VLVideoRecognitionWebView() override;

  void loadView() override;
  void viewDidLoad() override;
  void viewWillDisappear() override;

  // The three modes: resize to the mode's size, then load its address.
  void createImageRecognition();
  void updateImageRecognition();
  void deleteImageRecognition();

  const std::function<void()>& dismissBlock() const { return dismissBlock_; }
  void setDismissBlock(std::function<void()> block) { dismissBlock_ = std::move(block); }
  // Clears the hosting window's alert view, then runs the dismiss block.
  void dismiss();
  bool isWebViewReady() const { return isWebViewReady_; }
  bool isWebViewLoading() const { return webView_ && webView_->isLoading(); }

  void loadRequest(const std::string& url);
  void refreshButtonDidClicked() { loadRequest(requestUrl_); }
  void evaluateJavaScriptToUnifySdk(const std::string& jsString);
  // Escape closes the page.
  void cancelOperation() override { dismiss(); }
  void updateWebViewSize(double width, double height);

  // VLUnifyWebViewDelegate.
  void onUnifyWebViewCreated(VLUnifyWebViewProtocol& webView, bool isSuccess) override;
  bool onNavigateStart(VLUnifyWebViewProtocol& webView, const std::string& url,
                       DecisionHandler decisionHandler) override;
  void onNavigateFinish(VLUnifyWebViewProtocol& webView, const std::string& url, std::int32_t errorCode,
                        std::int32_t httpStatus) override;
  bool onBrowserCrashed(VLUnifyWebViewProtocol& webView, std::int32_t crashType, const std::string& url) override;
  bool onErrorPageRefreshButtonClicked(VLUnifyWebViewProtocol& webView) override;
  bool onRecvWebMessage(VLUnifyWebViewProtocol& webView, const std::string& message) override;
  VLUnifyWebViewPermissionRequestResult onPermissionRequested(
      VLUnifyWebViewProtocol& webView, const VLUnifyWebViewPermissionRequestParam& param) override;

  const std::shared_ptr<VLUnifyWebViewProtocol>& webView() const { return webView_; }
  const std::shared_ptr<VLBaseView>& webViewContainer();
  const std::shared_ptr<VLWebLoadingView>& loadingView();
  const std::string& requestUrl() const { return requestUrl_; }
  // The cookie's host, from the account's domain on first use, then kept.
  const std::string& domain();

 private:
  void setupUI();
  void loadMode(const char* action, double width, double height);
  void showLoadingView();
  void showWebView();
  void showErrorView(std::int64_t code);
  bool initWebviewIfNeeded();
  void setSessionCookie();
  // The page on screen is https on the web domain's host.
  bool isTrustedPage() const;
  void onResizeMessage(const nlohmann::json* params);

  std::shared_ptr<VLUnifyWebViewProtocol> webView_;
  std::shared_ptr<VLBaseView> webViewContainer_;
  std::shared_ptr<VLWebLoadingView> loadingView_;
  std::string requestUrl_;
  std::optional<std::string> domain_;
  bool isWebViewReady_ = false;
  std::function<void()> dismissBlock_;
};
