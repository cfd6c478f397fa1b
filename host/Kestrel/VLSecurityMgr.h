#pragma once

#include <functional>
#include <memory>

#include "Diagnostic/VerifyCertEvent_s.h"
#include "Foundation/NSObject.h"
#include "Kestrel/VLCertificateViewer.h"

// The host's security manager: certificate alerts and their viewer. Main
// thread. Headless, an alert is counted; the controls choose "trust anyway".
class VLSecurityMgr : public NSObject {
 public:
  static std::shared_ptr<VLSecurityMgr> sharedInstance();
  const std::shared_ptr<VLCertificateViewer>& certificateViewer() const { return viewer_; }

  void setIsShowCertViewerHandleGetter(std::function<bool()> hook) { isShowHandle_ = std::move(hook); }
  void setIsShowCertViewerHandleSetter(std::function<void(bool)> hook) { setShowHandle_ = std::move(hook); }
  void setTrustAnywayHandler(std::function<void()> hook) { trustAnyway_ = std::move(hook); }
  void showSecurityInDiagnoseCertAlertWithEvent(const NB_webservice::VerifyCertEvent_s& event) {
    (void)event;
    ++diagnoseAlerts_;
  }

  int diagnoseAlertCountForTesting() const { return diagnoseAlerts_; }
  bool isShowCertViewerHandleForTesting() const { return isShowHandle_ && isShowHandle_(); }
  // The user chooses "trust anyway" in the alert: NO without the hook.
  bool chooseTrustAnywayForTesting() {
    if (!trustAnyway_) return false;
    trustAnyway_();
    return true;
  }
  void resetForTesting();

 private:
  std::shared_ptr<VLCertificateViewer> viewer_ = std::make_shared<VLCertificateViewer>();
  std::function<bool()> isShowHandle_;
  std::function<void(bool)> setShowHandle_;
  std::function<void()> trustAnyway_;
  int diagnoseAlerts_ = 0;
};
