#pragma once

#include <memory>
#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSControl.h"

enum NSLineBreakMode : int { NSLineBreakByWordWrapping = 0, NSLineBreakByTruncatingTail = 4 };

class NSTextField : public NSControl {
 public:
  using NSControl::NSControl;
  // A non-editable, borderless label.
  static std::shared_ptr<NSTextField> labelWithString(std::string text) {
    auto label = std::make_shared<NSTextField>();
    label->setStringValue(std::move(text));
    label->setEditable(false);
    label->setBordered(false);
    return label;
  }
  const std::string& stringValue() const { return stringValue_; }
  void setStringValue(std::string value) { stringValue_ = std::move(value); }
  const NSColor& textColor() const { return textColor_; }
  void setTextColor(NSColor color) { textColor_ = std::move(color); }
  bool isEditable() const { return editable_; }
  void setEditable(bool on) { editable_ = on; }
  bool isBordered() const { return bordered_; }
  void setBordered(bool on) { bordered_ = on; }
  int lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(int mode) { lineBreakMode_ = mode; }
  NSSize intrinsicContentSize() const { return NSAttributedString(stringValue_, font()).size(); }

 protected:
  std::string describeSelf() const override { return "text=\"" + stringValue_ + "\""; }

 private:
  std::string stringValue_;
  NSColor textColor_;
  bool editable_ = true;
  bool bordered_ = true;
  int lineBreakMode_ = NSLineBreakByWordWrapping;
};
