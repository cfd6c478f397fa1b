/*
 * Remembers whether the menu row is selected and, when it is, moves the keyboard into the note
 * field if that field still exists.
 */
#include "VLProfileMenuPersonalNoteView.h"

#include "AppKit/NSApplication.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Starling/NSView+VLFirstResponder.h"

void VLProfileMenuPersonalNoteView::enclosingMenuItemSelected(bool selected) {
  selected_ = selected;
  if (!selected || NSApplication::shared().isVoiceOverRunning()) return;
  auto field = txtInput();
  if (field && !vlIsFirstResponder(*field)) makeFirstResponderIfPossible(field);
}
