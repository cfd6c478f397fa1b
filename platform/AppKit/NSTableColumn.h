#pragma once

#include <string>

#include "Foundation/NSObject.h"

enum NSTableColumnResizingOptions : unsigned { NSTableColumnNoResizing = 0, NSTableColumnAutoresizingMask = 1 };

class NSTableColumn : public NSObject {
 public:
  explicit NSTableColumn(std::string identifier) : identifier_(std::move(identifier)) {}
  const std::string& identifier() const { return identifier_; }
  double width() const { return width_; }
  void setWidth(double width) { width_ = width; }
  unsigned resizingMask() const { return resizingMask_; }
  void setResizingMask(unsigned mask) { resizingMask_ = mask; }

 private:
  std::string identifier_;
  double width_ = 100;
  unsigned resizingMask_ = NSTableColumnNoResizing;
};
