#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"
#include "Avocet/VLUnifyWebViewConfiguration.h"
#include "Avocet/VLUnifyWebViewDelegate.h"
#include "Avocet/VLUnifyWebViewInstance.h"
#include "Avocet/VLUnifyWebViewInstanceDelegate.h"
#include "Avocet/VLUnifyWebViewProtocol.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"

// The kit's web view, headless, of both kinds: it renders nothing and
// touches no network. It keeps what it is asked (configuration, parent,
// navigations and loads, cookies, scripts, focus) and the page's state
// (current and home address, loading, GUID, instance id); the ...ForTesting
// controls play the page and the engine to its delegates, on the calling
// thread, which is the main one. Cookie values are kept for tests and never
// logged or printed.
class VLSimulatedUnifyWebView : public NSObject, public VLUnifyWebViewProtocol, public VLUnifyWebViewInstance {
 public:
  struct Load {
    std::string url;
    std::map<std::string, std::string> headers;
    // A local page and the folder it may read; empty for an address.
    std::string file, folder;
  };
  struct Cookie {
    std::string name, value, domain, path;
    bool httpOnly = false;
    bool strictSameSite = false;
  };
  struct ErrorPage {
    std::int64_t pageType = 0;
    std::int64_t errorCode = 0;
  };

  VLSimulatedUnifyWebView(std::shared_ptr<VLUnifyWebViewConfiguration> configuration, std::int64_t instanceID);

  // VLUnifyWebViewProtocol.
  void setDelegate(std::weak_ptr<VLUnifyWebViewDelegate> delegate) override { delegate_ = std::move(delegate); }
  void setParentView(const std::shared_ptr<NSView>& parent) override;
  std::shared_ptr<NSView> getContainerView() const override { return container_; }
  void configBackgroundColor(const NSColor& color) override { backgroundColor_ = color; }
  void addOrUpdateCookie(const std::string& name, const std::string& value, const std::string& domain,
                         const std::string& path, bool httpOnly, bool isStrictSameSite) override;
  void navigate(const VLUnifyWebViewNavigatePara& para) override;
  void showErrorPage(std::int64_t pageType, const VLUnifyWebViewErrorPageParam& param) override;
  bool isLoading() const override { return loading_; }
  void executeJavascript(const std::string& script) override { vl_recordBounded(scripts_, script); }
  void setFocus(bool focus) override { vl_recordBounded(focusCalls_, focus); }
  std::string getUrl() const override { return url_; }
  std::string getHomeUrl() const override { return homeUrl_; }
  std::string getGuid() const override { return guid_; }
  void configureDownloadView(const VLUnifyWebViewDownloadViewPara& para) override { downloadView_ = para; }

  // VLUnifyWebViewInstance.
  void enableDrawsBackground(bool on) override { drawsBackground_ = on; }
  void enableBackForwardNavigationGestures(bool on) override { backForwardGestures_ = on; }
  void configDelegate(std::weak_ptr<VLUnifyWebViewInstanceDelegate> delegate) override {
    instanceDelegate_ = std::move(delegate);
  }
  void loadURLWithRequestHeaders(const std::string& url, const std::map<std::string, std::string>& headers) override;
  void loadFileURL(const std::string& fileURL, const std::string& folderPath) override;
  void runJavaScript(const std::string& script, ScriptCompletion completionHandler) override;
  std::int64_t webViewInstanceID() const override { return instanceID_; }
  std::string currentURL() const override { return url_; }

  // What it was made from and asked.
  const std::shared_ptr<VLUnifyWebViewConfiguration>& configuration() const { return configuration_; }
  std::shared_ptr<NSView> parentView() const { return parent_.lock(); }
  std::shared_ptr<VLUnifyWebViewDelegate> delegate() const { return delegate_.lock(); }
  std::shared_ptr<VLUnifyWebViewInstanceDelegate> instanceDelegate() const { return instanceDelegate_.lock(); }
  const NSColor& backgroundColor() const { return backgroundColor_; }
  bool drawsBackground() const { return drawsBackground_; }
  bool backForwardGestures() const { return backForwardGestures_; }
  // The download view configured, none before.
  const std::optional<VLUnifyWebViewDownloadViewPara>& downloadView() const { return downloadView_; }
  const VLRecord<VLUnifyWebViewNavigatePara>& navigations() const { return navigations_; }
  const VLRecord<Load>& loads() const { return loads_; }
  // Every cookie call, in order, and the cookies held now (by name, domain and path).
  const VLRecord<Cookie>& cookieCalls() const { return cookieCalls_; }
  std::vector<Cookie> cookies() const;
  const VLRecord<std::string>& scripts() const { return scripts_; }
  const VLRecord<bool>& focusCalls() const { return focusCalls_; }
  const VLRecord<ErrorPage>& errorPages() const { return errorPages_; }
  // The names of the calls that change the page, in order ("addOrUpdateCookie", "navigate", ...).
  const VLRecord<std::string>& callOrder() const { return callOrder_; }
  bool isDestroyed() const { return destroyed_; }
  void markDestroyed() { destroyed_ = true; }

  // The engine and the page, played to the delegates. Each answers what the
  // delegate answered (nullopt: no delegate).
  // The engine reports whether the web view was made.
  bool reportCreatedForTesting(bool success);
  // A navigation starts: the delegate's decision, nullopt when it gave none.
  // The instance's delegate hears of the start and the end too.
  std::optional<bool> startNavigationForTesting(const std::string& url, bool mainFrame = true);
  // A navigation ends at the address (it becomes the current one).
  bool finishNavigationForTesting(const std::string& url, std::int32_t errorCode, std::int32_t httpStatus);
  // The page at fromUrl (the current address when nullopt) sends a text.
  std::optional<bool> deliverWebMessageForTesting(const std::string& text, std::optional<std::string> fromUrl = {});
  // A script message of that name, for the instance's delegate: nullopt when
  // the filter kept it out.
  std::optional<bool> deliverScriptMessageForTesting(const std::string& name, const std::string& body,
                                                     std::optional<std::string> fromUrl = {});
  std::optional<VLUnifyWebViewPermissionRequestResult> requestPermissionForTesting(std::int64_t permissionType);
  // The instance's delegate decides a media or other permission: its decision.
  std::optional<std::int64_t> requestMediaAuthorizationForTesting(std::int64_t mediaType);
  std::optional<std::int64_t> requestInstancePermissionForTesting(std::int64_t permissionType);
  // The page at url asks whether it may list media devices: the salt and
  // the decision the instance's delegate gave.
  struct MediaPermission {
    std::string salt;
    bool allowed = false;
  };
  std::optional<MediaPermission> checkUserMediaPermissionForTesting(const std::string& url);
  std::optional<bool> crashEngineForTesting(std::int32_t crashType);
  bool terminateContentProcessForTesting(std::int32_t reason);
  std::optional<bool> pressErrorPageRefreshForTesting();
  // The page starts a download (nullopt: without parameters).
  std::optional<VLUnifyWebViewDownloadDecision> offerDownloadForTesting(
      const std::optional<VLUnifyWebViewDownloadParam>& param);
  // The menu the delegate answers for the one about to open.
  std::optional<std::shared_ptr<VLUnifyWebViewContextMenu>> openContextMenuForTesting(
      std::shared_ptr<VLUnifyWebViewContextMenu> menu);
  // Ends every script run still waiting, with that result.
  std::size_t completeScriptsForTesting(const std::string& result, bool failed);

 private:
  std::string originOf(const std::optional<std::string>& fromUrl);

  std::shared_ptr<VLUnifyWebViewConfiguration> configuration_;
  std::int64_t instanceID_;
  std::string guid_;
  std::shared_ptr<NSView> container_ = std::make_shared<NSView>();
  std::weak_ptr<NSView> parent_;
  std::weak_ptr<VLUnifyWebViewDelegate> delegate_;
  std::weak_ptr<VLUnifyWebViewInstanceDelegate> instanceDelegate_;
  NSColor backgroundColor_;
  bool drawsBackground_ = true;
  bool backForwardGestures_ = false;
  std::optional<VLUnifyWebViewDownloadViewPara> downloadView_;
  bool loading_ = false;
  bool destroyed_ = false;
  std::string url_, homeUrl_;
  VLRecord<VLUnifyWebViewNavigatePara> navigations_;
  VLRecord<Load> loads_;
  VLRecord<Cookie> cookieCalls_;
  std::map<std::tuple<std::string, std::string, std::string>, Cookie> cookies_;
  VLRecord<std::string> scripts_;
  VLRecord<bool> focusCalls_;
  VLRecord<ErrorPage> errorPages_;
  VLRecord<std::string> callOrder_;
  std::vector<ScriptCompletion> pendingScripts_;
};
