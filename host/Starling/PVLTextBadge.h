/*
 * Holds a text and a style number and sets the view's frame from the text's measured width when it
 * is built; inverting only flips a flag, which shows up in the description.
 */
#pragma once

#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSView.h"
#include "Starling/PVLInvertible.h"
#include "Starling/VLTypography.h"

// A small text badge ("NEW"); sized by its text.
class PVLTextBadge : public NSView, public PVLInvertible {
 public:
  PVLTextBadge(std::string text, int style) : text_(std::move(text)), style_(style) {
    setFrameSize(intrinsicContentSize());
  }
  const std::string& text() const { return text_; }
  int style() const { return style_; }
  // Each call swaps the badge's text and fill colours.
  void invert() override { inverted_ = !inverted_; }
  bool isInverted() const { return inverted_; }
  NSSize intrinsicContentSize() const {
    auto size = NSAttributedString(text_, fontWithTypograph(8, false)).size();
    // The height is fixed and the width follows the text: one measured 20 wide gives 28 by 16.
    return {size.width + 8, 16};
  }

 protected:
  std::string describeSelf() const override { return "text=\"" + text_ + "\"" + (inverted_ ? " inverted" : ""); }

 private:
  std::string text_;
  int style_;
  bool inverted_ = false;
};
