#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSButton.h"

// The kit's button: styles, margins, a corner radius, a tag and a fixed size
// that holds the button while set (the zero size releases it).
class VLButton : public NSButton {
 public:
  using NSButton::NSButton;
  // The kit's confirm-style button: answers Return.
  static std::shared_ptr<VLButton> createComfirmButton() {
    auto button = std::make_shared<VLButton>();
    button->setButtonStyle(1);
    button->setKeyEquivalent("\r");
    return button;
  }
  static std::shared_ptr<VLButton> createCancelButton() {
    auto button = std::make_shared<VLButton>();
    button->setButtonStyle(2);
    return button;
  }

  std::int64_t tag() const { return tag_; }
  void setTag(std::int64_t tag) { tag_ = tag; }
  double radius() const { return radius_; }
  void setRadius(double radius) { radius_ = radius; }
  int buttonStyle() const { return buttonStyle_; }
  void setButtonStyle(int style) { buttonStyle_ = style; }
  int colorStyle() const { return colorStyle_; }
  void setColorStyle(int style) { colorStyle_ = style; }
  double leftMargin() const { return leftMargin_; }
  void setLeftMargin(double margin) { leftMargin_ = margin; }
  double rightMargin() const { return rightMargin_; }
  void setRightMargin(double margin) { rightMargin_ = margin; }
  void setFixedSize(NSSize size) {
    fixedSize_ = size;
    if (size.width > 0 || size.height > 0) setFrameSize(size);
  }
  NSSize fixedSize() const { return fixedSize_; }
  // The title's width plus the margins (12 each when unset); a fixed size wins.
  NSSize intrinsicContentSize() const override {
    if (fixedSize_.width > 0 || fixedSize_.height > 0) return fixedSize_;
    auto size = NSButton::intrinsicContentSize();
    if (leftMargin_ > 0 || rightMargin_ > 0) size.width += leftMargin_ + rightMargin_ - 24;
    return size;
  }

 private:
  std::int64_t tag_ = 0;
  double radius_ = 0, leftMargin_ = 0, rightMargin_ = 0;
  int buttonStyle_ = 0, colorStyle_ = 0;
  NSSize fixedSize_{0, 0};
};
