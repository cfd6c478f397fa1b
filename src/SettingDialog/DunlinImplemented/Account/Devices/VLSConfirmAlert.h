#pragma once

#include <functional>
#include <memory>

#include "Foundation/NSObject.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSConfirmAlertInfo.h"

class VLAlertPanel;

// The one confirmation panel of the sessions list's sign-outs. A new show
// replaces an open confirmation; log-out closes it with no action run.
// Main thread only.
class VLSConfirmAlert : public NSObject {
 public:
  static constexpr int kCancelStyle = 1;
  static constexpr int kConfirmStyle = 3;
  static constexpr double kMinimumWidth = 400;
  static constexpr double kMinimumHeight = 156;

  static std::shared_ptr<VLSConfirmAlert> shared();
  VLSConfirmAlert();
  ~VLSConfirmAlert() override;

  const std::shared_ptr<VLAlertPanel>& confirmAlert() const { return confirmAlert_; }
  // Each button runs its action, then closes the panel.
  void show(const VLSConfirmAlertInfo& info, std::function<void()> confirm, std::function<void()> cancel);
  void close();
  bool isShown() const;

 private:
  std::shared_ptr<VLAlertPanel> confirmAlert_;
};
