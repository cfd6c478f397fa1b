/*
 * Builds a scroll view that draws no background, hides its vertical scroller when idle and is
 * visible to accessibility.
 */
#include "SettingDialog/Page/VLSettingRightScrollView.h"

std::shared_ptr<VLSettingRightScrollView> VLSettingRightScrollView::initWithFrame(NSRect frame) {
  auto view = std::make_shared<VLSettingRightScrollView>(frame);
  view->setDrawsBackground(false);
  view->setHasVerticalScroller(true);
  view->setAutohidesScrollers(true);
  view->setAccessibilityElement(true);
  return view;
}
