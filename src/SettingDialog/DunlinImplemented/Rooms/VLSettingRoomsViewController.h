#pragma once

#include "Curlew/SettingPanels.h"
#include "SettingDialog/Page/VLSettingDeclarativePage.h"

// Activates the Rooms panel's data model once on screen.
class VLSettingRoomsViewController : public VLSettingPanelPage<SettingPanelRooms, false> {
 public:
  void viewDidAppear() override;
};
