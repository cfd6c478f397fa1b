/*
 * Turns clicks and two keys into calls of one block, and hovering into cursor changes. Hit testing
 * comes before the mouse event is delivered, so focus is taken there and mouseDown only has to run
 * the block.
 */
#include "VLStatusMessageField.h"

#include "AppKit/NSCursor.h"
#include "AppKit/NSWindow.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Starling/NSView+VLFirstResponder.h"

std::shared_ptr<NSView> VLStatusMessageField::hitTest(NSPoint point) {
  auto w = window();
  std::optional<NSEvent> event = w ? w->currentEvent() : std::nullopt;
  // Hit tests can happen without a press, and those must not take the focus.
  bool press = event && (event->type == NSEvent::Type::LeftMouseDown || event->type == NSEvent::Type::LeftMouseUp);
  // The point is in the superview's coordinates, hence frame and not bounds.
  if (press && frame().contains(point) && !currentEditor())
    makeFirstResponderIfPossible(std::static_pointer_cast<NSView>(shared_from_this()));
  return VLTextField::hitTest(point);
}

void VLStatusMessageField::mouseDown(const NSEvent& event) {
  (void)event;  // the click stays here
  auto item = item_.lock();
  // With the menu item gone or disabled, the click does nothing.
  if (item && item->enable() && mouseDownBlock_) mouseDownBlock_();
}

void VLStatusMessageField::mouseEntered(const NSEvent& event) {
  VLTextField::mouseEntered(event);
  NSCursor::pointingHandCursor()->set();
}

void VLStatusMessageField::mouseExited(const NSEvent& event) {
  VLTextField::mouseExited(event);
  NSCursor::arrowCursor()->set();
}

void VLStatusMessageField::keyDown(const NSEvent& event) {
  switch (event.keyCode) {
    case VLProfileMenuUserInfoView::kKeySpace:
    case VLProfileMenuUserInfoView::kKeyReturn:
      if (mouseDownBlock_) mouseDownBlock_();
      return;
    case VLProfileMenuUserInfoView::kKeyDown:
      if (auto menu = menu_.lock()) menu->selectNextItem(nullptr);
      return;
    default:
      VLTextField::keyDown(event);
  }
}

std::string VLStatusMessageField::accessibilityValue() const {
  if (stringValue().empty()) return placeholderString();
  return "Personal note, " + stringValue();
}
