/*
 * Defines the callbacks with empty bodies, so a delegate overrides just those it needs.
 */
#pragma once

// A forward declaration is enough, as only pointers are passed.
class NSView;

// Hover reports of a VLTrackingScrollView; all optional.
class VLTrackingScrollViewProtocol {
 public:
  virtual ~VLTrackingScrollViewProtocol() = default;
  virtual void mouseMovedOnView(NSView* view) { (void)view; }
  virtual void mouseEnteredView(NSView* view) { (void)view; }
  virtual void mouseExitedView(NSView* view) { (void)view; }
  virtual void scrollWheelView(NSView* view) { (void)view; }
};
