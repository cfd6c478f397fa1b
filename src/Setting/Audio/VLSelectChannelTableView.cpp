/*
 * Turns Tab into a move to the next key view and Shift-Tab into one to the previous; a key that
 * moves nothing falls through to NSTableView.
 */
#include "Setting/Audio/VLSelectChannelTableView.h"

#include "AppKit/NSEvent.h"
#include "Starling/NSView+VLKeyView.h"

namespace {
constexpr std::uint16_t kTabKeyCode = 48;
constexpr std::uint64_t kShiftKeyMask = 0x20000;
}  // namespace

void VLSelectChannelTableView::keyDown(const NSEvent& event) {
  if (event.keyCode == kTabKeyCode) {
    bool moved = (event.modifierFlags & kShiftKeyMask) ? vlSelectPreviousKeyView(*this) : vlSelectNextKeyView(*this);
    if (moved) return;
  }
  NSTableView::keyDown(event);
}
