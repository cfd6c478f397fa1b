/*
 * Draws the selected row as a stroked outline without a fill, in a colour that depends on
 * isEmphasized().
 */
#include "Setting/Audio/VLSelectChannelsTableRowView.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSGraphicsContext.h"
#include "Starling/VLHexColor.h"

void VLSelectChannelsTableRowView::drawSelectionInRect(NSRect) {
  // The path follows bounds() and not the passed rectangle, so a partial redraw strokes the same
  // outline.
  auto path = NSBezierPath::bezierPathWithRoundedRect(bounds(), 6, 6);
  path.setLineWidth(1);
  // sRGB (14, 113, 235) in the key window.
  NSGraphicsContext::currentContext().setStrokeColor(isEmphasized() ? VLHexColor(0x0E71EB, 0x0E71EB)
                                                                    : VLHexColor(0xEDEDF4, 0x38393D));
  path.stroke();
}
