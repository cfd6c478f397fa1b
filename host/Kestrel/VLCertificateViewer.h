#pragma once

#include <functional>
#include <string>

#include "Foundation/NSObject.h"

// The security manager's certificate viewer. Its diagnostics hooks are set
// by the diagnostics adapter; the controls press its test button.
class VLCertificateViewer : public NSObject {
 public:
  void setCertTestHandler(std::function<void(const std::string&)> hook) { certTest_ = std::move(hook); }
  void setShouldShowCertTestButton(std::function<bool()> hook) { showTestButton_ = std::move(hook); }
  void setIsShowCertViewerHandle(std::function<bool()> hook) { isShowHandle_ = std::move(hook); }
  void setSetShowCertViewerHandle(std::function<void(bool)> hook) { setShowHandle_ = std::move(hook); }

  // Whether the test button shows (no hook: hidden).
  bool showsCertTestButton() const { return showTestButton_ && showTestButton_(); }
  bool isShowCertViewerHandle() const { return isShowHandle_ && isShowHandle_(); }
  void setShowCertViewerHandle(bool on) const {
    if (setShowHandle_) setShowHandle_(on);
  }
  // The user presses the test button for the address: NO when it is hidden.
  bool pressCertTestButtonForTesting(const std::string& url) {
    if (!showsCertTestButton() || !certTest_) return false;
    certTest_(url);
    return true;
  }
  void resetForTesting() {
    certTest_ = nullptr;
    showTestButton_ = nullptr;
    isShowHandle_ = nullptr;
    setShowHandle_ = nullptr;
  }

 private:
  std::function<void(const std::string&)> certTest_;
  std::function<bool()> showTestButton_;
  std::function<bool()> isShowHandle_;
  std::function<void(bool)> setShowHandle_;
};
