#pragma once

#include <memory>

#include "AppKit/NSView.h"
#include "Foundation/NSObject.h"

// The kit's table cell: an object value and an update pass.
class VLBaseTableCellView : public NSView {
 public:
  using NSView::NSView;
  bool isFlipped() const override { return true; }
  std::shared_ptr<NSObject> objectValue() const { return objectValue_; }
  void setObjectValue(std::shared_ptr<NSObject> value) { objectValue_ = std::move(value); }
  virtual void updateUI() {}

 private:
  std::shared_ptr<NSObject> objectValue_;
};
