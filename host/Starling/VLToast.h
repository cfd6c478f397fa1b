#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/NSObject.h"

enum VLToastType : std::int64_t {
  VLToastTypeInformation = 0,
  VLToastTypeError = 1,
  VLToastTypeConfirmation = 2,
  VLToastTypeWarning = 3,
};

// A message shown at the top of a window by its toast coordinator. It may
// carry one action button, whose target is held weakly.
class VLToast : public NSObject {
 public:
  static std::shared_ptr<VLToast> toastWithType(std::int64_t type, std::string information);
  // A toast that goes away by itself after kTemporaryDuration seconds.
  static constexpr double kTemporaryDuration = 3.0;
  static std::shared_ptr<VLToast> temporaryToastWithType(std::int64_t type, std::string information) {
    auto toast = toastWithType(type, std::move(information));
    toast->setAutoDisappear(true);
    toast->setRemainDuration(kTemporaryDuration);
    return toast;
  }

  std::int64_t type() const { return type_; }
  const std::string& information() const { return information_; }
  bool autoDisappear() const { return autoDisappear_; }
  void setAutoDisappear(bool on) { autoDisappear_ = on; }
  // Seconds; 0 when not set.
  double remainDuration() const { return remainDuration_; }
  void setRemainDuration(double seconds) { remainDuration_ = seconds; }
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
  const std::string& actionName() const { return actionName_; }
  void setActionName(std::string name) { actionName_ = std::move(name); }
  using Action = std::function<void(const std::shared_ptr<NSObject>& target, const std::shared_ptr<VLToast>& toast)>;
  void setTarget(std::weak_ptr<NSObject> target, Action action) {
    target_ = std::move(target);
    action_ = std::move(action);
  }
  bool hasAction() const { return static_cast<bool>(action_); }
  bool alwaysShowCloseButton() const { return alwaysShowCloseButton_; }
  void setAlwaysShowCloseButton(bool on) { alwaysShowCloseButton_ = on; }
  const std::any& context() const { return context_; }
  void setContext(std::any context) { context_ = std::move(context); }

  // The user presses the action button: the action runs when its target lives.
  void performAction();

 private:
  std::int64_t type_ = VLToastTypeInformation;
  std::string information_, identifier_, actionName_;
  bool autoDisappear_ = false, alwaysShowCloseButton_ = false;
  double remainDuration_ = 0;
  std::weak_ptr<NSObject> target_;
  Action action_;
  std::any context_;
};
