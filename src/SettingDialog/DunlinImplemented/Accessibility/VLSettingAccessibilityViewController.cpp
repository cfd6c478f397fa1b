/*
 * Lets the base page handle its appearance first, then asks for the scroll.
 */
#include "SettingDialog/DunlinImplemented/Accessibility/VLSettingAccessibilityViewController.h"

#include "SettingDialog/Registry/VLScrollSettingPageToTop.h"

namespace {
// A scroll-to-top id, numbered apart from tab ids.
constexpr std::int32_t kAccessibilityPageID = 18;
}  // namespace

void VLSettingAccessibilityViewController::viewDidAppear() {
  VLSettingPanelPage::viewDidAppear();
  VLScrollSettingPageToTop(kAccessibilityPageID);
}
