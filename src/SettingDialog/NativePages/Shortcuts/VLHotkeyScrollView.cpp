/*
 * Logs the scroller's end of life and fills its whole bounds as the shape from which the focus
 * ring is drawn.
 */
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyScrollView.h"

#include "AppKit/NSBezierPath.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"

VLHotkeyScrollView::~VLHotkeyScrollView() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s %p", "-[VLHotkeyScrollView dealloc]", (void*)this));
}

void VLHotkeyScrollView::drawFocusRingMask() const { NSBezierPath::bezierPathWithRect(focusRingMaskBounds()).fill(); }
