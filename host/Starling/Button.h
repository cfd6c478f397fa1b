#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Foundation/NSObject.h"
#include "Starling/PVLButton.h"

// The kit's labelled button of a style case and a size case. Its target is
// held weakly: once the target is gone a click does nothing.
class Button : public PVLButton {
 public:
  using PVLButton::PVLButton;
  static std::shared_ptr<Button> buttonWithLabel(const std::string& label, int styleCase, int sizeCase) {
    auto button = std::make_shared<Button>();
    button->setTitle(label);
    button->setButtonStyle(styleCase);
    button->sizeCase_ = sizeCase;
    button->sizeToFit();
    return button;
  }
  int styleCase() const { return buttonStyle(); }
  int sizeCase() const { return sizeCase_; }

  template <class Target>
  void setTarget(const std::shared_ptr<Target>& target, void (Target::*selector)()) {
    target_ = target;
    setAction([weak = std::weak_ptr<Target>(target), selector](NSControl&) {
      if (auto t = weak.lock()) (t.get()->*selector)();
    });
  }
  std::shared_ptr<NSObject> target() const { return target_.lock(); }
  // Test control: the user clicks it.
  void clickForTesting() { performClick(); }

 private:
  int sizeCase_ = 0;
  std::weak_ptr<NSObject> target_;
};
