#pragma once

#include <string>

#include "AppKit/NSView.h"

// The kit's text input. Only what the window sets so far: text and placeholder.
class PVLTextInputField : public NSView {
 public:
  using NSView::NSView;
  bool acceptsFirstResponder() const override { return true; }
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }

 protected:
  std::string describeSelf() const override { return "text=\"" + text_ + "\""; }

 private:
  std::string text_;
  std::string placeholder_;
};
