/*
 * Places the shared colour panel beside a swatch and wires it to a row, converts its pick to sRGB,
 * and cuts the row loose again. The panel outlives any one row, so show() replaces the previous
 * row's links and detach() clears them.
 */
#include "VirtualEffects/Model/Studio/VLStudioEffectColorPanel.h"

#include <cstdio>

#include "AppKit/NSApplication.h"
#include "Base/VLSettingLog.h"
#include "Starling/NSView+VLRectInScreen.h"
#include "Starling/VLUtil.h"

namespace vl_studio_color_panel {

void show(const NSView& swatch, const VLContentCollectionView* collectionView, std::weak_ptr<NSWindowDelegate> owner,
          NSColorPanel::Action action) {
  constexpr double kOffset = 8;
  NSRect rect = rectInScreen(swatch);
  NSPoint centre{rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
  char point[64];
  std::snprintf(point, sizeof point, "{%g, %g}", centre.x, centre.y);
  // Existence is read before the next call, which creates the panel if there is none.
  VLSettingLog("isExit = %d, localPoint = %s", NSColorPanel::sharedColorPanelExists() ? 1 : 0, point);
  auto panel = NSColorPanel::sharedColorPanel();
  if (collectionView) panel->setVlAppearance(collectionView->drawingAppearance());
  // The target is taken first because the next line moves owner away.
  panel->setTarget(owner.lock());
  panel->setDelegate(std::move(owner));
  panel->setContinuous(false);
  panel->setAction(std::move(action));
  // The frame origin is the bottom-left corner: for a centre of (120, 520) and a panel 300 high it
  // is (128, 212), which puts the top edge at 512.
  panel->setFrameOrigin({centre.x + kOffset, centre.y - panel->frame().size.height - kOffset});
  panel->setLevel(VLUtil::getPopUpMenuLevel());
  panel->orderFront();
  NSApplication::shared().activateIgnoringOtherApps(true);
}

std::optional<NSColor> pickedColor(const NSColorPanel& panel) {
  NSColor copy = panel.color();
  auto srgb = copy.colorUsingSRGBColorSpace();
  VLSettingLog("%s", srgb ? srgb->description().c_str() : "(null)");
  if (!srgb) VLSettingLog("sRGBColor = nil, return");
  return srgb;
}

void close() {
  if (!NSColorPanel::sharedColorPanelExists()) return;
  auto panel = NSColorPanel::sharedColorPanel();
  // Detaching first keeps the close from calling back into the row's windowWillClose.
  detach();
  panel->performClose();
}

void detach() {
  if (!NSColorPanel::sharedColorPanelExists()) return;
  auto panel = NSColorPanel::sharedColorPanel();
  panel->setDelegate({});
  panel->setTarget({});
  panel->setAction(nullptr);
}

}  // namespace vl_studio_color_panel
