/*
 * Declares the manager that links the diagnostics window, its page controller and the engine
 * adapter. Requests are kept as flags that the show call leaves behind and the controller's
 * finished navigation consumes. The certificate flags are also read and written from outside, by
 * the adapter's hooks and the page bridge.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSWindowDelegate.h"
#include "Base/VLOndemandProtocol.h"
#include "Foundation/NSObject.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticAdapter.h"

class VLPureWindow;
class VLNetworkDiagnosticViewController;

// The network-diagnostics window: opens it behind the host's diagnostics
// setting, keeps the requests made before its page has loaded and hands
// them to the engine once it has, and rebuilds the page when the component
// arrives. Main thread only.
class VLNetworkDiagnosticManager : public NSObject, public VLOndemandStatusProtocol, public NSWindowDelegate {
 public:
  static constexpr long kFloatingLevel = 3;
  static constexpr long kNormalLevel = 0;

  ~VLNetworkDiagnosticManager() override;
  static std::shared_ptr<VLNetworkDiagnosticManager> sharedInstance();
  // Separate from creating the instance: until this runs, the manager hears of neither finished
  // downloads nor key-window changes.
  void setUp();
  bool isSetUp() const { return setUp_; }

  // reload forces a fresh page load in an open window; a closed one loads in either case.
  // isFromHotKey never reloads an open window, whatever reload says.
  void showDiagnosticVC(bool reload, bool isFromHotKey);
  void hiddenDiagnosticVC();
  void openDataViewerTab();
  void runTestMeeting();
  void macNotifyTestCert(const std::optional<std::string>& url);
  void handleWhetherCertTest();
  void handleRunTestMeeting();
  void handleOpenDataViewerTab();
  void judgeFunctionHandles(const std::optional<std::string>& message);
  void handleMeetingTest(const std::string& name);
  void diagnosticBundleLoaded();
  std::string titleSelectStr() const;

  // VLOndemandStatusProtocol.
  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>& error) override;
  // NSWindowDelegate.
  void windowWillClose(const NSNotification& notification) override;
  // Called by the observer that setUp installs, for whichever window became key.
  void windowClickedWithNotification(const NSNotification& notification);

  bool isShowCertViewerHandle() const { return isShowCertViewerHandle_; }
  void setIsShowCertViewerHandle(bool on) { isShowCertViewerHandle_ = on; }
  bool trustAnyway() const { return trustAnyway_; }
  void setTrustAnyway(bool on) { trustAnyway_ = on; }
  bool startDiagnoseMeeting() const { return startDiagnoseMeeting_; }
  void setStartDiagnoseMeeting(bool on) { startDiagnoseMeeting_ = on; }
  bool needRunTestMeeting() const { return needRunTestMeeting_; }
  bool webviewDidLoad() const { return webviewDidLoad_; }
  void setWebviewDidLoad(bool on) { webviewDidLoad_ = on; }
  bool dataViewerTabOpened() const { return dataViewerTabOpened_; }
  bool installed() const { return installed_; }
  const std::shared_ptr<VLPureWindow>& baseWindow() const { return baseWindow_; }
  // Creates the controller on first use, so the result is never null.
  const std::shared_ptr<VLNetworkDiagnosticViewController>& vc();
  bool show() const { return show_; }
  bool alreadyCertTestAction() const { return alreadyCertTestAction_; }
  const std::optional<std::string>& requestUrl() const { return requestUrl_; }

 private:
  void init();

  bool setUp_ = false;
  bool isShowCertViewerHandle_ = false;
  // Set from the security manager's hook and suppresses further certificate alerts; cleared when
  // the window closes and at logout.
  bool trustAnyway_ = false;
  bool startDiagnoseMeeting_ = false;
  bool needRunTestMeeting_ = false;
  // Set by the controller when a navigation finishes, cleared when the window closes.
  bool webviewDidLoad_ = false;
  bool dataViewerTabOpened_ = false;
  // Read once at creation, then set when a component arrives.
  bool installed_ = false;
  std::shared_ptr<VLPureWindow> baseWindow_;
  std::shared_ptr<VLNetworkDiagnosticViewController> vc_;
  // True from a completed showDiagnosticVC until the window closes, even while other windows cover
  // it.
  bool show_ = false;
  // Valid together with requestUrl_: both are set by macNotifyTestCert and cleared by
  // handleWhetherCertTest.
  bool alreadyCertTestAction_ = false;
  std::optional<std::string> requestUrl_;
};
