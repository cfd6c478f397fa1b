#pragma once

#include <string>

#include "AppKit/NSMutableAttributedString.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWorkspace.h"

// The kit's text label over an attributed text. Its standard link handling
// opens a link's address through the workspace when the user clicks it.
class VLTextLabel : public NSTextField {
 public:
  using NSTextField::NSTextField;
  const NSMutableAttributedString& attributedStringValue() const { return attributed_; }
  // A run's attachment view shows inside the label.
  void setAttributedStringValue(NSMutableAttributedString text) {
    attributed_ = std::move(text);
    setStringValue(attributed_.string());
    for (const auto& run : attributed_.runs())
      if (run.attributes.attachment) addSubview(run.attributes.attachment);
  }
  bool needDrawFocusRingAttribute() const { return focusRing_; }
  void setNeedDrawFocusRingAttribute(bool on) { focusRing_ = on; }
  // The user clicks the run that holds the text: NO when it is no link.
  bool clickOnText(const std::string& text) {
    for (const auto& run : attributed_.runs())
      if (!run.attributes.link.empty() && run.text.find(text) != std::string::npos)
        return NSWorkspace::sharedWorkspace().openURL(run.attributes.link);
    return false;
  }

 private:
  NSMutableAttributedString attributed_;
  bool focusRing_ = false;
};
