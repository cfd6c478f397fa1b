#pragma once

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"

// An image representation of any kind; the bitmap is one
// (NSBitmapImageRep), a drawn one (NSCustomImageRep) another.
class NSImageRep : public NSObject {
 public:
  NSImageRep() = default;
  explicit NSImageRep(NSSize size) : size_(size) {}
  virtual ~NSImageRep() = default;
  NSSize size() const { return size_; }

 protected:
  NSSize size_{};
};

// Drawn on demand; headless, it keeps its size only.
class NSCustomImageRep : public NSImageRep {
 public:
  using NSImageRep::NSImageRep;
};
