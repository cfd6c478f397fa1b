/*
 * Resets the Share page on every appearance: the base page goes first, then the advanced section
 * closes and the page scrolls to its top.
 */
#include "SettingDialog/DunlinImplemented/Share/VLSettingShareViewController.h"

#include "Curlew/CSettingShareDataModel.h"
#include "SettingDialog/Registry/VLScrollSettingPageToTop.h"

namespace {
constexpr std::int32_t kShareScreenPageID = 14;
}  // namespace

void VLSettingShareViewController::viewDidAppear() {
  VLSettingPanelPage::viewDidAppear();
  CSettingShareDataModel::GetInstance()->advancedMode.Set(false, true);
  VLScrollSettingPageToTop(kShareScreenPageID);
}
