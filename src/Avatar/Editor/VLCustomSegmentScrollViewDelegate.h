#pragma once

#include "AppKit/NSGeometry.h"

// The strip's scroll view reports where its visible part now starts.
template <class Traits>
class VLCustomSegmentScrollViewDelegateBase {
 public:
  virtual ~VLCustomSegmentScrollViewDelegateBase() = default;
  virtual bool respondsToContentViewBoundsChange() const { return false; }
  virtual void contentViewBoundsChange(NSPoint origin) { (void)origin; }
};
