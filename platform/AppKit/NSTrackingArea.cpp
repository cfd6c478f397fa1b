/*
 * Turns a pointer move into mouseExited and mouseEntered calls. A walk of the view tree first
 * lists the areas whose stored inside flag differs from the new position; only then are flags
 * updated and owners told, so handlers cannot disturb the walk.
 */
#include "AppKit/NSTrackingArea.h"

#include <vector>

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

namespace {

struct Crossing {
  std::shared_ptr<NSTrackingArea> area;
  bool inside;
};

bool shownInWindow(const NSView& view) {
  for (const NSView* v = &view; v; v = v->superview().get())
    if (v->isHidden()) return false;
  return true;
}

void collect(const std::shared_ptr<NSView>& view, NSWindow& window, NSPoint point, std::vector<Crossing>& out) {
  for (const auto& area : view->trackingAreas()) {
    if (!(area->options() & NSTrackingMouseEnteredAndExited)) continue;
    // Without NSTrackingActiveAlways the window must be key; once it is not, the next move counts
    // as leaving.
    bool active = (area->options() & NSTrackingActiveAlways) || window.isKeyWindow();
    NSRect rect = (area->options() & NSTrackingInVisibleRect) ? view->bounds() : area->rect();
    bool inside = active && shownInWindow(*view) && rect.contains(view->convertPointFromWindow(point));
    if (inside != area->pointerInside()) out.push_back({area, inside});
  }
  auto subviews = view->subviews();
  for (const auto& sub : subviews) collect(sub, window, point, out);
}

}  // namespace

void NSTrackingAreasMovePointer(NSWindow& window, NSPoint locationInWindow) {
  auto content = window.contentView();
  if (!content) return;
  std::vector<Crossing> crossings;
  collect(content, window, locationInWindow, crossings);
  // Every exit before any entry, as the pointer leaves one cell for the next.
  for (bool entering : {false, true}) {
    for (const auto& c : crossings) {
      if (c.inside != entering) continue;
      // Set before the owner is told, and even when the owner is gone, so the next move does not
      // report the same crossing again.
      c.area->setPointerInside(entering);
      auto event =
          NSEvent::mouse(entering ? NSEvent::Type::MouseEntered : NSEvent::Type::MouseExited, locationInWindow);
      if (auto owner = c.area->owner()) entering ? owner->mouseEntered(event) : owner->mouseExited(event);
    }
  }
}
