/*
 * Paints a list row in two passes that share the selection state. The background pass fills the
 * row and adds the separator only when the row is unselected, while the selection pass strokes the
 * ring. Both use the same separator colour, which the ring takes when the selection isn't
 * emphasised.
 */
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyTableRowView.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSGraphicsContext.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Starling/NSBezierPath+VLPath.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"

VLHotkeyTableRowView::VLHotkeyTableRowView() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s %p", "-[VLHotkeyTableRowView init]", (void*)this));
}

VLHotkeyTableRowView::~VLHotkeyTableRowView() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s %p", "-[VLHotkeyTableRowView dealloc]", (void*)this));
}

NSColor VLHotkeyTableRowView::separatorColor() { return VLHexColor(0xEDEDF4, 0x38393D); }
NSColor VLHotkeyTableRowView::emphasizedSelectionColor() { return NSColorFromHex(0x0E71EB); }

void VLHotkeyTableRowView::drawBackgroundInRect(NSRect dirtyRect) {
  (void)dirtyRect;
  auto& context = NSGraphicsContext::currentContext();
  context.setFillColor(StarlingColor::vlBackground());
  NSBezierPath::bezierPathWithRect(bounds()).fill();
  // A selected row gets its outline from drawSelectionInRect(), so the separator is left out.
  if (isSelected()) return;
  // The bottom edge, in flipped coordinates.
  const double h = bounds().size.height;
  context.setStrokeColor(separatorColor());
  // The line is centred half a point above the edge, so a stroke one point wide stays inside the
  // row: for a height of 40 it runs at 39.5 and covers 39 to 40.
  NSBezierPath::bezierPathWithRect({{0, h - 0.5}, {bounds().size.width, 0}}).stroke();
}

void VLHotkeyTableRowView::drawSelectionInRect(NSRect dirtyRect) {
  (void)dirtyRect;
  auto& context = NSGraphicsContext::currentContext();
  context.setStrokeColor(isEmphasized() ? emphasizedSelectionColor() : separatorColor());
  vl_getBezierPath(bounds(), 2, 12, 1).stroke();
}
