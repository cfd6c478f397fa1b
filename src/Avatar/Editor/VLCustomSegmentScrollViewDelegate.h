#pragma once

#include "AppKit/NSGeometry.h"

// The strip's scroll view reports where its visible part now starts. Both
// copies' protocol: VLSTHumanAvatarCustomSegmentScrollViewDelegate is this
// class.
class VLCustomSegmentScrollViewDelegate {
 public:
  virtual ~VLCustomSegmentScrollViewDelegate() = default;
  virtual bool respondsToContentViewBoundsChange() const { return false; }
  virtual void contentViewBoundsChange(NSPoint origin) { (void)origin; }
};
