#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AppKit/NSView.h"
#include "Starling/VLBaseViewController.h"

// The kit's alert: a title, a text and a confirm button (index 0) beside
// Cancel (index 1). Its action gets the index of the pressed button.
class VLPopupAlertViewController : public VLBaseViewController {
 public:
  static std::shared_ptr<VLPopupAlertViewController> initWithTitle(std::string title, std::string content,
                                                                   std::string confirmTitle,
                                                                   std::int64_t confirmButtonStyle) {
    auto alert = std::make_shared<VLPopupAlertViewController>();
    alert->title_ = std::move(title);
    alert->content_ = std::move(content);
    alert->confirmTitle_ = std::move(confirmTitle);
    alert->confirmStyle_ = confirmButtonStyle;
    return alert;
  }
  using Action = std::function<void(std::int64_t buttonIndex)>;
  void setActionBlock(Action action) { action_ = std::move(action); }
  void dismiss() {
    ++dismissals_;
    if (isViewLoaded()) view()->removeFromSuperview();
  }

  const std::string& alertTitle() const { return title_; }
  const std::string& content() const { return content_; }
  const std::string& confirmTitle() const { return confirmTitle_; }
  std::int64_t confirmButtonStyle() const { return confirmStyle_; }
  int dismissCount() const { return dismissals_; }
  // Test control: the user presses a button.
  void pressButtonForTesting(std::int64_t index) {
    if (action_) action_(index);
  }

 private:
  std::string title_, content_, confirmTitle_;
  std::int64_t confirmStyle_ = 0;
  Action action_;
  int dismissals_ = 0;
};
