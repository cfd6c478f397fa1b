#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSTextField.h"

// The kit's label: a text field that is neither editable nor selectable,
// without a border, and can show attributed text over several lines.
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

 private:
  bool allowsEditingTextAttributes_ = false;
  int maximumNumberOfLines_ = 1;
  std::optional<NSAttributedString> attributed_;
};
