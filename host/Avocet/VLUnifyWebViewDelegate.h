#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Avocet/VLUnifyWebViewContextMenu.h"
#include "Avocet/VLUnifyWebViewDownloadDecision.h"
#include "Avocet/VLUnifyWebViewDownloadParam.h"
#include "Avocet/VLUnifyWebViewPermissionRequestParam.h"
#include "Avocet/VLUnifyWebViewPermissionRequestResult.h"

class VLUnifyWebViewProtocol;

// What a web view of the kit (VLUnifyWebViewProtocol) tells its delegate;
// every method is optional and comes on the main thread. webView is the
// web view that tells.
class VLUnifyWebViewDelegate {
 public:
  using DecisionHandler = std::function<void(bool allow)>;

  virtual ~VLUnifyWebViewDelegate() = default;
  virtual void onUnifyWebViewCreated(VLUnifyWebViewProtocol& webView, bool isSuccess) {
    (void)webView, (void)isSuccess;
  }
  // A navigation of the page, or of one of its frames, starts; YES when the
  // delegate decides it through the handler.
  virtual bool onNavigateStart(VLUnifyWebViewProtocol& webView, const std::string& url,
                               DecisionHandler decisionHandler) {
    (void)webView, (void)url, (void)decisionHandler;
    return false;
  }
  virtual bool onIframeNavigateStart(VLUnifyWebViewProtocol& webView, const std::string& url,
                                     DecisionHandler decisionHandler) {
    (void)webView, (void)url, (void)decisionHandler;
    return false;
  }
  virtual void onNavigateFinish(VLUnifyWebViewProtocol& webView, const std::string& url, std::int32_t errorCode,
                                std::int32_t httpStatus) {
    (void)webView, (void)url, (void)errorCode, (void)httpStatus;
  }
  virtual bool onBrowserCrashed(VLUnifyWebViewProtocol& webView, std::int32_t crashType, const std::string& url) {
    (void)webView, (void)crashType, (void)url;
    return false;
  }
  virtual bool onErrorPageRefreshButtonClicked(VLUnifyWebViewProtocol& webView) {
    (void)webView;
    return false;
  }
  // A message the page sent, as the text it sent.
  virtual bool onRecvWebMessage(VLUnifyWebViewProtocol& webView, const std::string& message) {
    (void)webView, (void)message;
    return false;
  }
  virtual VLUnifyWebViewPermissionRequestResult onPermissionRequested(
      VLUnifyWebViewProtocol& webView, const VLUnifyWebViewPermissionRequestParam& param) {
    (void)webView, (void)param;
    return {};
  }
  // The page starts a download (nil: no parameters); the decision says
  // whether the web view offers it.
  virtual VLUnifyWebViewDownloadDecision onBeforeDownload(VLUnifyWebViewProtocol& webView,
                                                          const VLUnifyWebViewDownloadParam* downloadParam) {
    (void)webView, (void)downloadParam;
    return {};
  }
  // The context menu about to open; the menu answered is the one shown (nil: none).
  virtual std::shared_ptr<VLUnifyWebViewContextMenu> onBeforeContextMenu(
      VLUnifyWebViewProtocol& webView, std::shared_ptr<VLUnifyWebViewContextMenu> menu) {
    (void)webView;
    return menu;
  }
};
