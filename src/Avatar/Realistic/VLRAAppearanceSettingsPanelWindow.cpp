/*
 * Sets up a new panel window: frame and radius first, then a style bit added to the mask already
 * there.
 */
#include "Avatar/Realistic/VLRAAppearanceSettingsPanelWindow.h"

void VLRAAppearanceSettingsPanelWindow::configure(NSRect contentRect) {
  initWithContentRectRadius(contentRect, kCornerRadius);
  setStyleMask(styleMask() | kUtilityWindowStyle);
  setLevel(kFloatingLevel);
  setMovable(false);
  setResponseESC(true);
  setHidesOnDeactivate(false);
  setAccessibilityTitle(kAccessibilityTitle);
}
