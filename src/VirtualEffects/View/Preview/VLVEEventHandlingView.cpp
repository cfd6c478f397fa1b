/*
 * Clicks reach the base view when no delegate takes them; cursor rectangles are reset by the base
 * first, then by the delegate.
 */
#include "VirtualEffects/View/Preview/VLVEEventHandlingView.h"

void VLVEEventHandlingView::mouseDown(const NSEvent& event) {
  if (auto d = delegate(); d && d->eventHandlingView(*this, event)) return;
  VLBaseView::mouseDown(event);
}

void VLVEEventHandlingView::resetCursorRects() {
  VLBaseView::resetCursorRects();
  if (auto d = delegate()) d->eventHandlingView(*this, *this);
}
