/*
 * Reacts to the header row's selection and to the keys pressed while it is selected. Selection
 * makes the row first responder, which is what brings key presses to keyDown; there they become
 * submenu callbacks or moves in the enclosing menu. Labels, arrow and menu are held weakly, so
 * each is locked at use and skipped when gone.
 */
#include "VLProfileMenuUserInfoView.h"

#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLButton.h"

void VLProfileMenuUserInfoView::enclosingMenuItemSelected(bool selected) {
  selected_ = selected;
  if (selected)
    if (auto w = window()) w->makeFirstResponder(strongSelf(this));
  // Selected or not the row looks the same; the name takes the primary text
  // colour from the first selection on.
  setVlBackgroundColor(StarlingColor::vlBackgroundColor());
  if (auto label = name_.lock()) label->setTextColor(StarlingColor::vlPriTextColor());
  if (auto label = pronoun_.lock()) label->setTextColor(StarlingColor::vlTertiaryTextColor());
  if (auto label = email_.lock()) label->setTextColor(StarlingColor::vlBlue());
  if (auto arrow = arrow_.lock()) arrow->setImage(resourceImage(kArrowImageName));
}

void VLProfileMenuUserInfoView::keyDown(const NSEvent& event) {
  auto menu = menu_.lock();
  // Keys handled here do not reach the base class, even when no block or menu is set.
  switch (event.keyCode) {
    case kKeyRight:
    case kKeySpace:
    case kKeyReturn:
      if (onExpand_) onExpand_();
      return;
    case kKeyLeft:
      if (onCollapse_) onCollapse_();
      return;
    case kKeyUp:
      if (menu) menu->selectPreviousItem(nullptr);
      return;
    case kKeyDown:
      if (menu) menu->selectNextItem(nullptr);
      return;
    case kKeyEscape:
      if (menu) menu->close();
      return;
    default:
      VLBaseView::keyDown(event);
  }
}
