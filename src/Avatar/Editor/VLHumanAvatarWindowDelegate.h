#pragma once

#include "AppKit/NSWindowDelegate.h"

// The avatar creator manager hears that its window ended: closed, or taken
// off its host window. Both copies' protocol: VLSTHumanAvatarWindowDelegate
// is this class.
class VLHumanAvatarWindowDelegate : public NSWindowDelegate {
 public:
  virtual bool respondsToHumanAvatarWindowHasBeenClosed() const { return false; }
  virtual void humanAvatarWindowHasBeenClosed() {}
};
