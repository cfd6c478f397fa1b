/*
 * Starts the statistics controller's timer once the page has appeared and stops it as the page
 * begins to disappear; without a controller of the expected type, neither does anything.
 */
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticViewController.h"

#include "SettingDialog/SettingItemProtocol/Statistic/VLStatisticSettingController.h"

void VLSettingStatisticViewController::toggleTimer(bool on) {
  if (auto controller = std::dynamic_pointer_cast<VLStatisticSettingController>(itemSettingController()))
    controller->toggleTimer(on);
}

void VLSettingStatisticViewController::viewDidAppear() {
  VLSettingPanelPage::viewDidAppear();
  toggleTimer(true);
}

void VLSettingStatisticViewController::viewWillDisappear() {
  VLSettingPanelPage::viewWillDisappear();
  toggleTimer(false);
}
