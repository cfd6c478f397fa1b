#pragma once

#include <memory>
#include <string>

#include "AppKit/NSTextField.h"

// The kit's label: a text field that is neither editable nor selectable,
// without a border, with its cell's wrapping and line limits.
class VLLabel : public NSTextField {
 public:
  using NSTextField::NSTextField;
  static std::shared_ptr<VLLabel> label() {
    auto label = std::make_shared<VLLabel>();
    label->setEditable(false);
    label->setSelectable(false);
    label->setBordered(false);
    return label;
  }
  // A label with its text, drawing no background.
  static std::shared_ptr<VLLabel> labelWithString(std::string text) {
    auto made = label();
    made->setDrawsBackground(false);
    made->setStringValue(std::move(text));
    return made;
  }
  // 0: no limit.
  int maximumNumberOfLines() const { return maximumNumberOfLines_; }
  void setMaximumNumberOfLines(int lines) { maximumNumberOfLines_ = lines; }
  bool usesSingleLineMode() const { return singleLine_; }
  void setUsesSingleLineMode(bool on) { singleLine_ = on; }
  bool wraps() const { return wraps_; }
  void setWraps(bool on) { wraps_ = on; }
  bool isScrollable() const { return scrollable_; }
  void setScrollable(bool on) { scrollable_ = on; }
  bool showsFocusRing() const { return focusRing_; }
  void setShowsFocusRing(bool on) { focusRing_ = on; }

 private:
  int maximumNumberOfLines_ = 0;
  bool singleLine_ = false, wraps_ = false, scrollable_ = false, focusRing_ = true;
};
