/*
 * Turns mouse and scroll events into delegate calls, passing the view itself. Moves and entries
 * first record the event's location as the current mouse position, so a delegate that asks for the
 * mouse location sees this event's.
 */
#include "Starling/VLTrackingScrollView.h"
#include "Starling/VLIMTrackingScrollView.h"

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
  // The base class handles the scroll before the delegate is told.
  VLScrollView::scrollWheel(event);
  if (auto d = delegate()) d->scrollWheelView(this);
}

void VLIMTrackingScrollView::movePointerToDocumentPointForTesting(NSPoint point) {
  auto document = documentView();
  if (!document) return;
  // Window to document is a translation, each axis perhaps flipped: invert it.
  auto origin = document->convertPointFromWindow({0, 0});
  // Probing (0, 0) and (1, 1) gives each axis its offset and direction. If they map to (-10, 100)
  // and (-9, 99), document point (30, 40) becomes window point (40, 60).
  auto unit = document->convertPointFromWindow({1, 1});
  NSPoint window{(point.x - origin.x) / (unit.x - origin.x), (point.y - origin.y) / (unit.y - origin.y)};
  mouseMoved(NSEvent::mouse(NSEvent::Type::MouseMoved, window));
}
