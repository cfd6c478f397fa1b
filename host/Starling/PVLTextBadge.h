#pragma once

#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSView.h"
#include "Starling/VLTypography.h"

// A small text badge ("NEW"); sized by its text.
class PVLTextBadge : public NSView {
 public:
  PVLTextBadge(std::string text, int style) : text_(std::move(text)), style_(style) {
    setFrameSize(intrinsicContentSize());
  }
  const std::string& text() const { return text_; }
  int style() const { return style_; }
  NSSize intrinsicContentSize() const {
    auto size = NSAttributedString(text_, fontWithTypograph(8, false)).size();
    return {size.width + 8, 16};
  }

 protected:
  std::string describeSelf() const override { return "text=\"" + text_ + "\""; }

 private:
  std::string text_;
  int style_;
};
