#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSColor.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSMutableAttributedString.h"
#include "AppKit/NSTextAttachmentCell.h"

// An inline box in a text view: an outline, an icon at the left, a bold
// title and an explanatory text. The caller sets the accessibility value
// description to the info text.
class VLErrorInfoCell : public NSTextAttachmentCell {
 public:
  const std::shared_ptr<NSImage>& infoImage() const { return infoImage_; }
  void setInfoImage(std::shared_ptr<NSImage> image) { infoImage_ = std::move(image); }
  const NSColor& borderColor() const { return borderColor_; }
  void setBorderColor(NSColor color) { borderColor_ = std::move(color); }
  const std::optional<std::string>& titleString() const { return titleString_; }
  void setTitleString(std::optional<std::string> title) { titleString_ = std::move(title); }
  const std::optional<std::string>& infoString() const { return infoString_; }
  void setInfoString(std::optional<std::string> info) { infoString_ = std::move(info); }

  // nil without a title.
  std::optional<NSMutableAttributedString> cellInfo() const;
  NSSize cellSize() const override;
  void drawWithFrame(NSRect cellFrame, NSView* controlView) override;

  std::string accessibilityRole() const override { return NSAccessibilityTextFieldRole; }
  std::string accessibilityLabel() const override { return titleString_.value_or(std::string()); }
  bool isAccessibilityElement() const override { return true; }
  bool isAccessibilitySelected() const override { return true; }

 private:
  std::shared_ptr<NSImage> infoImage_;
  NSColor borderColor_;
  std::optional<std::string> titleString_;
  std::optional<std::string> infoString_;
};
