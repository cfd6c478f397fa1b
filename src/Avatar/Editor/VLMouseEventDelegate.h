#pragma once

#include "AppKit/NSEvent.h"

class NSView;

// What a view tells its owner of the pointer over it; every method optional.
class VLMouseEventDelegate {
 public:
  virtual ~VLMouseEventDelegate() = default;
  virtual bool respondsToSenderMouseDown() const { return false; }
  virtual void senderMouseDown(NSView& sender, const NSEvent& event) { (void)sender, (void)event; }
  virtual bool respondsToSenderMouseUp() const { return false; }
  virtual void senderMouseUp(NSView& sender, const NSEvent& event) { (void)sender, (void)event; }
  virtual bool respondsToSenderMouseHover() const { return false; }
  virtual void senderMouseHover(NSView& sender, bool entered) { (void)sender, (void)entered; }
};
