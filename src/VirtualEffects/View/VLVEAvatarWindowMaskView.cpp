/*
 * Blocks a page under a translucent veil while leaving the rest of its window usable. Clicks and
 * scrolling end in the view's own empty handlers; pointer movement and keys are caught earlier, by
 * two local event monitors that exist only while the view is in a window. Pointer events are
 * judged by position, keys by where the focus is. Entering a window also drops focus from the
 * covered page.
 */
#include "VirtualEffects/View/VLVEAvatarWindowMaskView.h"
#include "Foundation/VLThreadCheck.h"

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSWindow.h"
#include "Starling/NSView+VLAppearance.h"

namespace {
constexpr double kVeilWhite = 1.0;

// The handler of a monitor: passes everything once the mask is gone.
template <class Filter>
NSEvent::MonitorHandler weaklyFiltering(std::weak_ptr<VLVEAvatarWindowMaskView> weak, Filter filter) {
  // Returning the event lets it continue; returning nullopt ends it before the window dispatches
  // it.
  return [weak, filter](const NSEvent& event) -> std::optional<NSEvent> {
    auto self = weak.lock();
    if (!self) return event;
    return ((*self).*filter)(event);
  };
}
}  // namespace

// The view can die without leaving its window first, and the monitors' weak pointers would not
// uninstall them.
VLVEAvatarWindowMaskView::~VLVEAvatarWindowMaskView() {
  removeMouseTrackingMonitor();
  removeKeyEventMonitor();
}

void VLVEAvatarWindowMaskView::viewDidMoveToWindow() {
  VL_CHECK_MAIN_THREAD();
  NSView::viewDidMoveToWindow();
  if (window()) {
    updateLayerBackgroundColor();
    installMouseTrackingMonitor();
    installKeyEventMonitor();
    resignFirstResponderInMaskedArea();
  } else {
    removeMouseTrackingMonitor();
    removeKeyEventMonitor();
  }
}

void VLVEAvatarWindowMaskView::viewDidChangeEffectiveAppearance() {
  VL_CHECK_MAIN_THREAD();
  updateLayerBackgroundColor();
}

void VLVEAvatarWindowMaskView::updateLayerBackgroundColor() {
  // Without a layer there is nothing to tint, so the view must be layer-backed before it enters a
  // window for the veil to show.
  if (!wantsLayer()) return;
  auto match =
      vl_drawingAppearance(*this)->bestMatchFromAppearancesWithNames({NSAppearanceNameAqua, NSAppearanceNameDarkAqua});
  bool dark = match == NSAppearanceNameDarkAqua;
  // White at 0.3 in dark mode and 0.5 in light: over pure black the dark veil gives about 30%
  // grey.
  layer().backgroundColor = NSColor::colorWithWhite(kVeilWhite, dark ? kDarkAlpha : kLightAlpha);
}

void VLVEAvatarWindowMaskView::installMouseTrackingMonitor() {
  // A move straight from one window to another arrives here with a monitor installed. It is kept,
  // because the filters compare against the current window at each event.
  if (mouseTrackingMonitor_) return;
  // The view must be owned by a shared_ptr: otherwise this pointer is empty and the monitor passes
  // everything.
  std::weak_ptr<VLVEAvatarWindowMaskView> weak =
      std::static_pointer_cast<VLVEAvatarWindowMaskView>(weak_from_this().lock());
  mouseTrackingMonitor_ = NSEvent::addLocalMonitorForEventsMatchingMask(
      kPointerEvents, weaklyFiltering(weak, &VLVEAvatarWindowMaskView::filterPointerEvent));
}

void VLVEAvatarWindowMaskView::removeMouseTrackingMonitor() {
  if (!mouseTrackingMonitor_) return;
  NSEvent::removeMonitor(*mouseTrackingMonitor_);
  // Resetting the token prevents a second removal and lets the next install go ahead.
  mouseTrackingMonitor_.reset();
}

void VLVEAvatarWindowMaskView::installKeyEventMonitor() {
  if (keyEventMonitor_) return;
  std::weak_ptr<VLVEAvatarWindowMaskView> weak =
      std::static_pointer_cast<VLVEAvatarWindowMaskView>(weak_from_this().lock());
  keyEventMonitor_ = NSEvent::addLocalMonitorForEventsMatchingMask(
      kKeyEvents, weaklyFiltering(weak, &VLVEAvatarWindowMaskView::filterKeyEvent));
}

void VLVEAvatarWindowMaskView::removeKeyEventMonitor() {
  if (!keyEventMonitor_) return;
  NSEvent::removeMonitor(*keyEventMonitor_);
  keyEventMonitor_.reset();
}

void VLVEAvatarWindowMaskView::resignFirstResponderInMaskedArea() {
  auto host = window();
  // Null makes the window itself first responder.
  if (superview() && host && firstResponderIsCovered()) host->makeFirstResponder(nullptr);
}

bool VLVEAvatarWindowMaskView::coversEventsOf(const NSEvent& event) const {
  auto host = window();
  // Local monitors see the whole application's events, so those of other windows must be let
  // through here.
  return host && !isHidden() && event.window == host.get();
}

bool VLVEAvatarWindowMaskView::firstResponderIsCovered() const {
  auto host = window();
  auto parent = superview();
  auto focused = host ? std::dynamic_pointer_cast<NSView>(host->firstResponder()) : nullptr;
  // Covered means inside the mask's parent, not under its rectangle: a text field in the same page
  // counts, one in a sidebar outside that parent does not. When the window itself has focus the
  // cast gives null, and nothing is covered.
  return parent && focused && focused->isDescendantOf(parent.get());
}

std::optional<NSEvent> VLVEAvatarWindowMaskView::filterPointerEvent(const NSEvent& event) const {
  if (!coversEventsOf(event)) return event;
  // The location is in window coordinates, which the null view stands for, and must be converted
  // before it is compared with bounds.
  if (bounds().contains(convertPointFromView(event.locationInWindow, nullptr))) return std::nullopt;
  return event;
}

std::optional<NSEvent> VLVEAvatarWindowMaskView::filterKeyEvent(const NSEvent& event) const {
  // Command is tested before focus, so Command-W still works while a covered field has the focus.
  if (!coversEventsOf(event) || (event.modifierFlags & kCommandFlag) || !superview()) return event;
  if (firstResponderIsCovered()) return std::nullopt;
  return event;
}
