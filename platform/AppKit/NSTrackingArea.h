#pragma once

#include <memory>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSResponder.h"
#include "Foundation/NSObject.h"

class NSWindow;

enum NSTrackingAreaOptions : unsigned {
  NSTrackingMouseEnteredAndExited = 0x01,
  NSTrackingMouseMoved = 0x02,
  NSTrackingActiveInKeyWindow = 0x20,
  NSTrackingActiveInActiveApp = 0x40,
  NSTrackingActiveAlways = 0x80,
  NSTrackingInVisibleRect = 0x200,
};

// A region of a view whose owner hears the pointer come and go. Headless:
// the window moves the pointer (NSTrackingAreasMovePointer) and each area of
// its views remembers whether the pointer is inside.
class NSTrackingArea : public NSObject {
 public:
  NSTrackingArea(NSRect rect, unsigned options, std::weak_ptr<NSResponder> owner)
      : rect_(rect), options_(options), owner_(std::move(owner)) {}
  NSRect rect() const { return rect_; }
  unsigned options() const { return options_; }
  std::shared_ptr<NSResponder> owner() const { return owner_.lock(); }
  bool pointerInside() const { return inside_; }
  void setPointerInside(bool inside) { inside_ = inside; }

 private:
  NSRect rect_;
  unsigned options_;
  std::weak_ptr<NSResponder> owner_;
  bool inside_ = false;
};

// The pointer moved to a point of the window's content view: an owner hears
// mouseExited: as the pointer leaves an area that reports entering and
// leaving, then mouseEntered: as it comes into one (the view's bounds for an
// area in the visible rectangle, else its rectangle; a hidden view's areas
// hold nothing). Areas active in the key window only wait for the window to
// be key.
void NSTrackingAreasMovePointer(NSWindow& window, NSPoint locationInWindow);
