/*
 * Passes the keyboard to the row's button on selection; deselection changes nothing.
 */
#include "VLUpgradeView.h"

#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/VLButton.h"

void VLUpgradeView::enclosingMenuItemSelected(bool selected) {
  if (selected) makeFirstResponderIfPossible(button());
}
