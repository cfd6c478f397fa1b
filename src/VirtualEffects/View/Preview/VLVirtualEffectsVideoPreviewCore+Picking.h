/*
 * Runs the mode in which the next click on the preview chooses the key colour.
 * setVBColorSelectMode switches the manager's picking flag, on which the cursor rectangles and the
 * click handler depend, and installs or removes an event monitor. A click inside the root view
 * arrives at eventHandlingView, which writes the colour; a click outside is seen by the monitor,
 * which cancels. Both ways switch the mode off before they finish the pick.
 */
#pragma once

// Pick mode of VLVirtualEffectsVideoPreviewCore; included by its header.

#include "AppKit/NSCursor.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSWindow.h"
#include "CoreGraphics/CGWarpMouseCursorPosition.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/NSEventMonitoringCenter.h"

template <class Backend>
VLVirtualEffectsVideoPreviewCore<Backend>::~VLVirtualEffectsVideoPreviewCore() {
  // Nothing may keep picking for a preview that is gone.
  if (localEventMonitorID_) NSEventMonitoringCenter::removeMonitor(*localEventMonitorID_);
  // The flag is cleared directly, since setVBColorSelectMode would also refresh the effects and
  // reach for the view. A flag that this controller did not set is left alone.
  if (setPicking_)
    if (auto manager = this->previewBackend().effectsManager()) manager->setIsPickingVBColor(false);
}

// Makes the window ask for the root's cursor rectangles again, so callers change the picking flag
// first; otherwise the old cursor would be set up anew.
template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::invalidateRootCursorRects() {
  auto root = this->view();
  if (auto window = root->window()) window->invalidateCursorRectsForView(root.get());
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::setVBColorSelectMode(bool on) {
  VL_CHECK_MAIN_THREAD();
  auto manager = this->previewBackend().effectsManager();
  // Asking for the state already in force does nothing, so a repeated call adds no second monitor.
  if (!manager || manager->isPickingVBColor() == on) return;
  manager->setIsPickingVBColor(on);
  setPicking_ = on;
  manager->refreshEffects();
  if (!on) {
    if (localEventMonitorID_) {
      NSEventMonitoringCenter::removeMonitor(*localEventMonitorID_);
      localEventMonitorID_.reset();
    }
    invalidateRootCursorRects();
    return;
  }
  beginSelectReplaceVBColor();
  invalidateRootCursorRects();
  centerCursor();
  auto weak = this->weakSelf(this);
  // The monitor holds a weak reference, so it does not keep a released controller alive. It hands
  // back every event it gets, so a click that cancels still does its usual work elsewhere.
  localEventMonitorID_ = NSEventMonitoringCenter::addMonitor([weak](const NSEvent& event) -> std::optional<NSEvent> {
    auto self = weak.lock();
    if (!self) return event;
    auto root = self->view();
    auto point = root->convertPointFromView(event.locationInWindow, nullptr);
    // A click on the preview is the root view's to take.
    if (root->bounds().contains(point)) return event;
    self->setVBColorSelectMode(false);
    self->cancelSelectReplaceVBColor();
    return event;
  });
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::centerCursor() {
  auto screens = NSScreen::screens();
  if (screens.empty()) return;
  auto root = this->view();
  auto window = root->window();
  if (!window) return;
  auto bounds = root->bounds();
  NSPoint centre{bounds.origin.x + bounds.size.width / 2, bounds.origin.y + bounds.size.height / 2};
  // A rectangle of no size carries the point to screen coordinates. With a first screen 900 high,
  // a y of 300 from the bottom becomes 600 from the top.
  auto onScreen = window->convertRectToScreen({root->convertPointToView(centre, nullptr), {0, 0}});
  // Screen points count from the bottom, display points from the top.
  CGWarpMouseCursorPosition({onScreen.origin.x, screens.front()->frame().size.height - onScreen.origin.y});
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::beginSelectReplaceVBColor() {
  this->previewBackend().setPickColorEnabled(true);
  if (auto manager = this->previewBackend().effectsManager()) {
    const auto& preview = this->videoPreview();
    manager->enableGreenVB(false, preview);
    manager->enableGreenVB(true, preview);
    manager->invalidateAllMakeup(preview);
  }
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::updateSharingDocGreenVBColorPosition(NSPoint point, NSView& view) {
  effectsLogOf("updateSharingDocGreenVBColorPosition:forView:")("");
  this->previewBackend().writeKeyColour(view, point);
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::endSelectReplaceVBColorWithPoint(NSPoint point) {
  // The colour is written while picking is still enabled in the back end, and the strip is updated
  // last so that its swatch reads the new colour.
  updateSharingDocGreenVBColorPosition(point, *this->videoPreview());
  this->previewBackend().setPickColorEnabled(false);
  updatePickColorView();
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::cancelSelectReplaceVBColor() {
  this->previewBackend().setPickColorEnabled(false);
  if (auto manager = this->previewBackend().effectsManager()) manager->reflectAllVirtualEffects();
}

template <class Backend>
bool VLVirtualEffectsVideoPreviewCore<Backend>::eventHandlingView(EventHandlingView& view, const NSEvent& mouseDown) {
  auto manager = this->previewBackend().effectsManager();
  if (!manager || !manager->isPickingVBColor()) return false;
  auto point = view.convertPointFromView(mouseDown.locationInWindow, nullptr);
  auto bounds = view.bounds();
  // A click outside the bounds counts as handled but leaves the mode on.
  if (!bounds.contains(point)) return true;
  setVBColorSelectMode(false);
  // The view's y counts from the bottom, the point passed on from the top: in a view 200 high, a
  // click at y 150 becomes 50.
  endSelectReplaceVBColorWithPoint({point.x, bounds.size.height - point.y});
  invalidateRootCursorRects();
  return true;
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::eventHandlingView(EventHandlingView&,
                                                                  EventHandlingView& resetCursorRects) {
  auto manager = this->previewBackend().effectsManager();
  bool picking = manager && manager->isPickingVBColor();
  resetCursorRects.addCursorRect(resetCursorRects.bounds(),
                                 picking ? NSCursor::crosshairCursor() : NSCursor::arrowCursor());
}
