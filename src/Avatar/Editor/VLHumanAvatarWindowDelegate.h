#pragma once

#include "AppKit/NSWindowDelegate.h"

// The avatar creator manager hears that its window ended: closed, or taken
// off its host window.
template <class Traits>
class VLHumanAvatarWindowDelegateBase : public NSWindowDelegate {
 public:
  virtual bool respondsToHumanAvatarWindowHasBeenClosed() const { return false; }
  virtual void humanAvatarWindowHasBeenClosed() {}
};
