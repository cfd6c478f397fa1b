#pragma once

#include <memory>

#include "SettingAPI/TabProtocols/IVLSettingRoomsTab.h"
#include "SettingDialog/DunlinImplemented/Rooms/VLSettingRoomsViewController.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"

class VLSettingRoomsTab : public VLSettingPageTab<VLSettingRoomsViewController>, public IVLSettingRoomsTab {
 public:
  static std::shared_ptr<VLSettingRoomsTab> shared();
  static void load();

  void registerTab() override;
  // Rooms has no item controller: its panel's events are dropped.
  void onSettingUIEvent(VUIClientSettingEventParam*) override {}
  // Rooms does not show in this build.
  static bool shouldShowRoomsTab() { return false; }
};
