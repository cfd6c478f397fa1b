#include "Starling/VLTrackingScrollView.h"

// The event's location is also where the mouse is.
void VLTrackingScrollView::mouseMoved(const NSEvent& event) {
  NSEvent::setMouseLocationForTesting(event.locationInWindow);
  if (auto d = delegate()) d->mouseMovedOnView(this);
}
void VLTrackingScrollView::mouseEntered(const NSEvent& event) {
  NSEvent::setMouseLocationForTesting(event.locationInWindow);
  if (auto d = delegate()) d->mouseEnteredView(this);
}
void VLTrackingScrollView::mouseExited(const NSEvent&) {
  if (auto d = delegate()) d->mouseExitedView(this);
}
void VLTrackingScrollView::scrollWheel(const NSEvent& event) {
  VLScrollView::scrollWheel(event);
  if (auto d = delegate()) d->scrollWheelView(this);
}
