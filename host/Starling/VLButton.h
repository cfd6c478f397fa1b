#pragma once

#include <memory>
#include <string>

#include "AppKit/NSButton.h"
#include "AppKit/NSColor.h"
#include "Starling/VLUtil.h"

// The kit's button: a colour style (0 primary, 3 destructive, ...), a button
// style, a corner radius and side margins over a plain button.
class VLButton : public NSButton {
 public:
  using NSButton::NSButton;
  static std::shared_ptr<VLButton> createButtonByStyle(int buttonStyle) {
    auto button = std::make_shared<VLButton>();
    button->setButtonStyle(buttonStyle);
    return button;
  }
  // The dialog buttons: a confirming one (colour style 0) and a Cancel (title "Cancel").
  static std::shared_ptr<VLButton> createComfirmButton() {
    auto button = std::make_shared<VLButton>();
    button->setColorStyle(0);
    return button;
  }
  static std::shared_ptr<VLButton> createCancelButton() {
    auto button = std::make_shared<VLButton>();
    button->setColorStyle(1);
    button->setTitle(localizedString("Cancel"));
    return button;
  }
  int colorStyle() const { return colorStyle_; }
  void setColorStyle(int style) { colorStyle_ = style; }
  int buttonStyle() const { return buttonStyle_; }
  void setButtonStyle(int style) { buttonStyle_ = style; }
  double radius() const { return radius_; }
  void setRadius(double radius) { radius_ = radius; }
  void setMargins(double left, double right) { leftMargin_ = left, rightMargin_ = right; }
  double leftMargin() const { return leftMargin_; }
  double rightMargin() const { return rightMargin_; }

 protected:
  std::string describeSelf() const override {
    return NSButton::describeSelf() + (isEnabled() ? "" : " disabled") + " style=" + std::to_string(colorStyle_);
  }

 private:
  int colorStyle_ = 0;
  int buttonStyle_ = 0;
  double radius_ = 0;
  double leftMargin_ = 0, rightMargin_ = 0;
};

// A checkbox: a click flips its state, then runs its action.
class VLCheckButton : public VLButton {
 public:
  using VLButton::VLButton;
  void performClick() override {
    if (!isEnabled()) return;
    setState(state() == NSControlStateValueOn ? NSControlStateValueOff : NSControlStateValueOn);
    VLButton::performClick();
  }

 protected:
  std::string describeSelf() const override {
    return std::string(state() == NSControlStateValueOn ? "[x] " : "[ ] ") + VLButton::describeSelf();
  }
};
