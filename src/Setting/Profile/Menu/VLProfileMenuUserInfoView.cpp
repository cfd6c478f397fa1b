#include "VLProfileMenuUserInfoView.h"

#include "AppKit/NSWindow.h"

void VLProfileMenuUserInfoView::enclosingMenuItemSelected(bool selected) {
  selected_ = selected;
  if (selected)
    if (auto w = window()) w->makeFirstResponder(strongSelf(this));
  // Selected or not the row looks the same.
  if (onRecolour_) onRecolour_();
}

void VLProfileMenuUserInfoView::keyDown(const NSEvent& event) {
  auto menu = menu_.lock();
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
