#pragma once

#include <memory>
#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSCell.h"
#include "AppKit/NSControl.h"
#include "AppKit/NSImage.h"

enum class NSBezelStyle { Regular = 0, Rounded = 1, TexturedSquare = 8, SmallSquare = 10 };
enum class NSButtonType { MomentaryLight = 0, MomentaryPushIn = 7 };

class NSButton : public NSControl {
 public:
  using NSControl::NSControl;
  bool acceptsFirstResponder() const override { return !refusesFirstResponder(); }
  // Virtual, so a control bound to a stored value reads and writes it there.
  virtual long state() const { return state_; }
  virtual void setState(long state) { state_ = state; }
  // "\r" makes the button answer the Return key of its window.
  const std::string& keyEquivalent() const { return keyEquivalent_; }
  void setKeyEquivalent(std::string key) { keyEquivalent_ = std::move(key); }
  NSBezelStyle bezelStyle() const { return bezelStyle_; }
  void setBezelStyle(NSBezelStyle style) { bezelStyle_ = style; }
  NSButtonType buttonType() const { return buttonType_; }
  void setButtonType(NSButtonType type) { buttonType_ = type; }
  bool isBordered() const { return bordered_; }
  void setBordered(bool on) { bordered_ = on; }
  // A transparent button draws nothing but still takes clicks.
  bool isTransparent() const { return transparent_; }
  void setTransparent(bool on) { transparent_ = on; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::shared_ptr<NSImage>& image() const { return image_; }
  void setImage(std::shared_ptr<NSImage> image) { image_ = std::move(image); }
  // Title width plus 12 points of padding each side, 24 high.
  virtual NSSize intrinsicContentSize() const {
    auto text = NSAttributedString(title_, font()).size();
    return {text.width + 24, 24};
  }
  void sizeToFit() { setFrameSize(intrinsicContentSize()); }

 protected:
  std::string describeSelf() const override { return "title=\"" + title_ + "\""; }

 private:
  std::string title_;
  std::shared_ptr<NSImage> image_;
  long state_ = NSControlStateValueOff;
  std::string keyEquivalent_;
  NSBezelStyle bezelStyle_ = NSBezelStyle::Regular;
  NSButtonType buttonType_ = NSButtonType::MomentaryLight;
  bool bordered_ = true;
  bool transparent_ = false;
};
