/*
 * Lets the list's owner handle key presses before the outline does, and withholds the view for the
 * disclosure button. Both overrides fall back to the base class for whatever they don't handle
 * themselves.
 */
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyOutlineView.h"

#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"

VLHotkeyOutlineView::~VLHotkeyOutlineView() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s %p", "-[VLHotkeyOutlineView dealloc]", (void*)this));
}

void VLHotkeyOutlineView::keyDown(const NSEvent& event) {
  VLLogger::getLogger()->infoLog("-[VLHotkeyOutlineView keyDown:]");
  // With no block set, or when the block returns false, the outline's own key handling runs.
  if (intercept_ && intercept_(event)) return;
  NSOutlineView::keyDown(event);
}

std::shared_ptr<NSView> VLHotkeyOutlineView::makeViewWithIdentifier(const std::string& identifier, const void* owner) {
  // The group row's chevron stands in for the triangles.
  if (identifier == NSOutlineViewDisclosureButtonKey) return nullptr;
  return NSOutlineView::makeViewWithIdentifier(identifier, owner);
}
