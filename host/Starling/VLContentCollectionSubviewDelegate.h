#pragma once

#include "AppKit/NSView.h"

// Told when a control inside a content collection item takes or gives up the
// keyboard, so the item can redraw what depends on it. Both are optional.
class VLContentCollectionSubviewDelegate {
 public:
  virtual ~VLContentCollectionSubviewDelegate() = default;
  virtual bool respondsToContentCollectionSubviewBecomeFirstResponder() const { return false; }
  virtual void contentCollectionSubviewBecomeFirstResponder(NSView& subview) { (void)subview; }
  virtual bool respondsToContentCollectionSubviewResignFirstResponder() const { return false; }
  virtual void contentCollectionSubviewResignFirstResponder(NSView& subview) { (void)subview; }
};
