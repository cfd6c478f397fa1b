#pragma once

#include <string>

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"

class NSView;

inline constexpr const char* NSAccessibilityTextFieldRole = "AXTextField";

// A cell drawn inline in a text view. Headless: the base draws nothing; the
// accessibility answers are the ones a subclass may override.
class NSTextAttachmentCell : public NSObject {
 public:
  virtual NSSize cellSize() const { return {}; }
  virtual void drawWithFrame(NSRect cellFrame, NSView* controlView) { (void)cellFrame, (void)controlView; }

  virtual std::string accessibilityRole() const { return {}; }
  virtual std::string accessibilityLabel() const { return {}; }
  virtual bool isAccessibilityElement() const { return false; }
  virtual bool isAccessibilitySelected() const { return false; }
  const std::string& accessibilityValueDescription() const { return valueDescription_; }
  void setAccessibilityValueDescription(std::string text) { valueDescription_ = std::move(text); }

 private:
  std::string valueDescription_;
};
