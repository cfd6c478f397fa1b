#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSTextField.h"

// The kit's label: a text field that is neither editable nor selectable,
// without a border, with its cell's wrapping and line limits, and can show
// attributed text over several lines.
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
  bool allowsEditingTextAttributes() const { return allowsEditingTextAttributes_; }
  void setAllowsEditingTextAttributes(bool on) { allowsEditingTextAttributes_ = on; }
  // 0: as many lines as the text needs.
  int maximumNumberOfLines() const { return maximumNumberOfLines_; }
  void setMaximumNumberOfLines(int lines) { maximumNumberOfLines_ = lines; }
  const std::optional<NSAttributedString>& attributedStringValue() const { return attributed_; }
  void setAttributedStringValue(NSAttributedString text) {
    setStringValue(text.string());
    setTextColor(text.color());
    attributed_ = std::move(text);
  }
  // A label with its text, drawing no background.
  static std::shared_ptr<VLLabel> labelWithString(std::string text) {
    auto made = label();
    made->setDrawsBackground(false);
    made->setStringValue(std::move(text));
    return made;
  }
  bool allowsExpansionToolTips() const { return expansionToolTips_; }
  void setAllowsExpansionToolTips(bool on) { expansionToolTips_ = on; }
  bool usesSingleLineMode() const { return singleLine_; }
  void setUsesSingleLineMode(bool on) { singleLine_ = on; }
  bool wraps() const { return wraps_; }
  void setWraps(bool on) { wraps_ = on; }
  bool isScrollable() const { return scrollable_; }
  void setScrollable(bool on) { scrollable_ = on; }
  bool showsFocusRing() const { return focusRing_; }
  void setShowsFocusRing(bool on) { focusRing_ = on; }

 private:
  bool allowsEditingTextAttributes_ = false;
  int maximumNumberOfLines_ = 1;
  std::optional<NSAttributedString> attributed_;
  bool singleLine_ = false, wraps_ = false, scrollable_ = false, focusRing_ = true, expansionToolTips_ = false;
};
