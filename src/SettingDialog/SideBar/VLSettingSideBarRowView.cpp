/*
 * Draws a side-bar row's rounded selection and hover fills and passes its state on to the cell.
 * Focus decides the strength: isStrong picks the selection colour and tells the cell whether its
 * background is dark. The cell is updated during background drawing, so its colours follow the
 * selection and focus at each redraw.
 */
#include "SettingDialog/SideBar/VLSettingSideBarRowView.h"

#include "App/VQApplication.h"
#include "AppKit/NSBezierPath.h"
#include "AppKit/NSWindow.h"
#include "SettingDialog/SideBar/VLSettingSideBarCellView.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"
#include "Theme/VLThemeMgr.h"

// Inset by 4 points at the left and right only: a row 200 wide gets a fill 192 wide at full
// height.
NSRect VLSettingSideBarRowView::roundedRect() const { return NSInsetRect(bounds(), 4, 0); }

// True when the window is key and its first responder is the table or a view inside it. The row's
// superview is taken to be the table.
bool VLSettingSideBarRowView::isStrong() const {
  auto w = window();
  if (!w || !w->isKeyWindow()) return false;
  auto view = std::dynamic_pointer_cast<NSView>(w->firstResponder());
  auto table = superview();
  return view && table && view->isDescendantOf(table.get());
}

void VLSettingSideBarRowView::drawSelectionInRect(NSRect) {
  if (!isSelected()) return;
  auto& context = NSGraphicsContext::currentContext();
  context.setFillColor(!lightSelection_ && isStrong() ? StarlingColor::vlBtnPriHoverBgColor()
                                                      : StarlingColor::vlBtnTriHoverBgColor());
  NSBezierPath::bezierPathWithRoundedRect(roundedRect(), 8, 8).fill();
}

void VLSettingSideBarRowView::drawBackgroundInRect(NSRect dirtyRect) {
  NSTableRowView::drawBackgroundInRect(dirtyRect);
  if (auto cell = std::dynamic_pointer_cast<VLSettingSideBarCellView>(viewAtColumn(0))) {
    cell->setSelected(isSelected());
    cell->setInDarkBackground(isStrong());
  }
}

void VLSettingSideBarRowView::drawRect(NSRect dirtyRect) {
  NSTableRowView::drawRect(dirtyRect);
  // Selected rows skip the hover fill, which would otherwise cover the selection drawn by the base
  // call.
  if (isSelected() || !hovered_) return;
  if (!std::dynamic_pointer_cast<VLSettingSideBarCellView>(viewAtColumn(0))) return;
  auto& context = NSGraphicsContext::currentContext();
  context.setFillColor(VLHexColor(0xF7F7FA, 0x3D3D3D));
  NSBezierPath::bezierPathWithRoundedRect(roundedRect(), 8, 8).fill();
}

void VLSettingSideBarRowView::mouseHover(bool on) {
  hovered_ = on;
  if (auto cell = std::dynamic_pointer_cast<VLSettingSideBarCellView>(viewAtColumn(0))) cell->setHovered(on);
  // The cell recolours itself, but the row's own fill changes only when it is redrawn.
  setNeedsDisplay(true);
}

void VLSettingSideBarRowView::themeRefresh() {
  auto& context = NSGraphicsContext::currentContext();
  if (VQApplication::isDarkMode()) {
    context.setFillColor(StarlingColor::vlBtnPriHoverBgColor());
    return;
  }
  // Outside dark mode the theme's colour is used at 85 percent opacity; the second callback falls
  // back to the colour dark mode uses.
  VLThemeMgr::shared()->getCurrentThemeColor(
      [&context](const NSColor& color) { context.setFillColor(color.colorWithAlphaComponent(0.85)); },
      [&context] { context.setFillColor(StarlingColor::vlBtnPriHoverBgColor()); });
}
