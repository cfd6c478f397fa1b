#include "SettingDialog/DunlinImplemented/Rooms/VLSettingRoomsTab.h"

#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingRoomsTab> VLSettingRoomsTab::shared() {
  static auto instance = std::make_shared<VLSettingRoomsTab>();
  return instance;
}

void VLSettingRoomsTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingRoomsTab>(VLClass<VLSettingRoomsTab>{}); }

void VLSettingRoomsTab::registerTab() {
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDRooms, [](VLSettingTabID) { return shouldShowRoomsTab(); });
}
