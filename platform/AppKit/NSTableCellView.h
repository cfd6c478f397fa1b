#pragma once

#include <memory>

#include "AppKit/NSView.h"

enum NSBackgroundStyle : long { NSBackgroundStyleNormal = 0, NSBackgroundStyleEmphasized = 1 };

// A table cell: the object value its table gives it, and the background
// style of its row (emphasized while the row is selected).
class NSTableCellView : public NSView {
 public:
  using NSView::NSView;
  std::shared_ptr<NSObject> objectValue() const { return objectValue_; }
  void setObjectValue(std::shared_ptr<NSObject> value) { objectValue_ = std::move(value); }
  long backgroundStyle() const { return backgroundStyle_; }
  virtual void setBackgroundStyle(long style) { backgroundStyle_ = style; }

 private:
  std::shared_ptr<NSObject> objectValue_;
  long backgroundStyle_ = NSBackgroundStyleNormal;
};
