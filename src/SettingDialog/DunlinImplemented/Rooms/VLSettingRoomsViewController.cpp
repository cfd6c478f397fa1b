/*
 * Activates the Rooms data model after the base page has handled appearing, each time the page
 * comes on screen.
 */
#include "SettingDialog/DunlinImplemented/Rooms/VLSettingRoomsViewController.h"

#include "Curlew/CRoomsSettingDataModel.h"
#include "SettingDialog/Page/VLSettingDataModelActivation.h"

void VLSettingRoomsViewController::viewDidAppear() {
  VLSettingPanelPage::viewDidAppear();
  VLSettingActivateDataModel(CRoomsSettingDataModel::GetInstance());
}
