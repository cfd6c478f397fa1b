#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSColor.h"
#include "Avocet/VLUnifyWebViewConfiguration.h"
#include "Avocet/VLUnifyWebViewDelegate.h"
#include "Avocet/VLUnifyWebViewProtocol.h"
#include "Clips/WebView/VLClipsWebViewControllerDelegate.h"
#include "Starling/VLBaseViewController.h"

class VLBaseView;

// A reusable view that shows the clips mini-app in the kit's web view and
// carries its request and reply bridge to the owner. What the page sends is
// outside input: requests count only from an https host the owner loaded or
// one the host setting "ClipsWebViewAllowedHosts" lists, and the log keeps a
// request's name and call id, never its parameters or the owner's replies,
// which may carry the app's tokens. Main thread only.
class VLClipsWebViewController : public VLBaseViewController, public VLUnifyWebViewDelegate {
 public:
  static constexpr const char* kClipsWebViewEmptyURL = "about:blank";
  static constexpr const char* kAllowedHostsKey = "ClipsWebViewAllowedHosts";
  static std::int64_t aiAvatarVersion() { return 3; }

  ~VLClipsWebViewController() override;

  std::shared_ptr<VLClipsWebViewControllerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLClipsWebViewControllerDelegate> delegate) { delegate_ = std::move(delegate); }

  void viewDidLoad() override;

  virtual std::optional<std::string> currentURLStr() const;
  virtual bool supportProblemReport() const { return true; }
  virtual bool disableCEF() const { return false; }
  virtual std::int64_t moduleType() const { return 12; }
  virtual const std::shared_ptr<VLBaseView>& webViewContainer();
  virtual void setWebViewContainer(std::shared_ptr<VLBaseView> container);
  virtual void destroyUnifyWebView();
  virtual void setFocus(bool focus);
  virtual void resetURL();
  virtual bool isBlank() const;
  virtual void responseWithJsCallID(const std::optional<std::string>& jsCallID,
                                    const std::optional<nlohmann::json>& resultDictionary);
  virtual void evaluateWithJavaScriptString(const std::optional<std::string>& text);
  virtual std::optional<std::string> webViewID() const;
  virtual NSColor backgroundColor();
  virtual std::string processDisplayname();
  virtual bool processJSBridgeMsgWithFunction(const std::string& function, const std::optional<std::string>& jsCallID,
                                              const std::optional<nlohmann::json>& params);
  virtual void startLoadWithUrl(const std::optional<std::string>& url);
  virtual void resetAll();

  // VLUnifyWebViewDelegate.
  bool onNavigateStart(VLUnifyWebViewProtocol& webView, const std::string& url,
                       DecisionHandler decisionHandler) override;
  bool onIframeNavigateStart(VLUnifyWebViewProtocol& webView, const std::string& url,
                             DecisionHandler decisionHandler) override;
  bool onRecvWebMessage(VLUnifyWebViewProtocol& webView, const std::string& message) override;
  VLUnifyWebViewDownloadDecision onBeforeDownload(VLUnifyWebViewProtocol& webView,
                                                  const VLUnifyWebViewDownloadParam* downloadParam) override;
  std::shared_ptr<VLUnifyWebViewContextMenu> onBeforeContextMenu(
      VLUnifyWebViewProtocol& webView, std::shared_ptr<VLUnifyWebViewContextMenu> menu) override;

  const std::shared_ptr<VLUnifyWebViewProtocol>& unifyWebViewForTesting() const { return webView_; }

 private:
  std::shared_ptr<VLUnifyWebViewConfiguration> makeConfiguration();
  // The web view, made on first need; nil while it cannot be made.
  const std::shared_ptr<VLUnifyWebViewProtocol>& unifyWebView();
  bool decideNavigation(const DecisionHandler& decisionHandler);
  // The page shown now may reach the owner.
  bool senderAllowed() const;
  bool processJSBridgeMsgObject(const nlohmann::json& message);

  std::weak_ptr<VLClipsWebViewControllerDelegate> delegate_;
  std::shared_ptr<VLBaseView> webViewContainer_;
  std::shared_ptr<VLUnifyWebViewProtocol> webView_;
  // The https hosts of the addresses the owner loaded.
  std::set<std::string> loadedHosts_;
};
