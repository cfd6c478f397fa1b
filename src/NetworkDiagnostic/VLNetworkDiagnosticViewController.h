#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "App/HostEventProtocols.h"
#include "Avocet/VLUnifyWebViewInstance.h"
#include "Avocet/VLUnifyWebViewInstanceDelegate.h"
#include "Starling/VLBaseViewController.h"

class NSProgressIndicator;

// The diagnostics window's content: the component's page (or a developer
// page) in the kit's web view, and the bridge between it and the engine.
// What the page sends is outside input: only the page it loaded is heard.
// Main thread only.
class VLNetworkDiagnosticViewController : public VLBaseViewController,
                                          public VLUnifyWebViewInstanceDelegate,
                                          public VLLoginProtocol {
 public:
  static constexpr std::int64_t kModuleType = 26;
  static constexpr const char* kMediaSalt = "0x2c4e1b7f3";

  static std::shared_ptr<VLNetworkDiagnosticViewController> make();
  ~VLNetworkDiagnosticViewController() override;
  static void profilerOpenDiagnosticWindow();

  void loadView() override;
  void viewWillAppear() override;
  void keyDown(const NSEvent& event) override;

  void initWebview();
  void createWebview();
  void loadHostUrl();
  // The developer page's address, or "".
  std::string debugHostUrl() const;
  void initIndicator();
  void postDiagnosticMessageToWebview(const std::optional<std::string>& message);
  void showFileExplorer(const std::optional<std::string>& path);
  void activateFile(const std::string& path);
  std::optional<std::string> getWebViewGuid() const;
  void vcForceStopDiagnostic();
  void cancelDiagnostic();

  // YES drops the message.
  static bool shouldIgnoreScriptMessage(const std::optional<std::string>& body);
  // The engine's text as the page's call; nullopt when it is not JSON.
  static std::optional<std::string> pageScriptForEngineText(const std::string& text);

  // VLUnifyWebViewInstanceDelegate.
  bool unifyWebViewShouldReceiveScriptMessage(NSObject& instance, const std::string& name) override;
  void unifyWebViewDidReceiveScriptMessage(NSObject& instance, const std::string& name,
                                           const std::string& body) override;
  bool unifyWebViewRequestMediaCaptureAuthorization(NSObject& instance, std::int64_t mediaType,
                                                    const std::string& origin,
                                                    DecisionHandler decisionHandler) override;
  void unifyWebViewDidStartNavigationWithURL(NSObject& instance, const std::string& url) override;
  void unifyWebViewDidFinishNavigationWithURL(NSObject& instance, const std::string& url) override;
  void unifyWebViewWebContentProcessDidTerminateWithReason(NSObject& instance, int reason) override;
  // The salt the page's media identifiers derive from, when the page is the loaded one.
  std::optional<std::string> checkUserMediaPermission(const std::string& url);
  bool unifyWebViewCheckUserMediaPermission(NSObject& instance, const std::string& url, const std::string& mainFrameURL,
                                            const std::string& frameIdentifier,
                                            MediaPermissionHandler decisionHandler) override;

  // VLLoginProtocol.
  void willLogout() override;

  const std::shared_ptr<VLUnifyWebViewInstance>& unifyWebView() const { return unifyWebView_; }
  const std::shared_ptr<NSProgressIndicator>& activityIndicator() const { return activityIndicator_; }

 private:
  void init();
  // The page shown now is the one this controller loaded.
  bool isLoadedPage(const std::string& url) const;

  std::shared_ptr<VLUnifyWebViewInstance> unifyWebView_;
  std::shared_ptr<NSProgressIndicator> activityIndicator_;
  // What was loaded: the page's address and the folder it may read.
  std::string loadedUrl_, loadedFolder_;
};
