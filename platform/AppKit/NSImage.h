#pragma once

#include <memory>
#include <string>

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"


// An image known by its resource name and size in points; headless, so the
// pixels are not decoded.
class NSImage : public NSObject {
 public:
  NSImage(std::string name, NSSize size) : name_(std::move(name)), size_(size) {}
  const std::string& name() const { return name_; }
  NSSize size() const { return size_; }
  void setSize(NSSize size) { size_ = size; }

 private:
  std::string name_;
  NSSize size_;
};
