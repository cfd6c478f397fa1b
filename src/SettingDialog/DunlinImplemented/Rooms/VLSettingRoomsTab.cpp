/*
 * Supplies the shared Rooms tab, announces its class to the router and registers it with a
 * visibility test.
 */
#include "SettingDialog/DunlinImplemented/Rooms/VLSettingRoomsTab.h"

#include "Base/VLSingleton.h"
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingRoomsTab> VLSettingRoomsTab::shared() { return VLSingleton<VLSettingRoomsTab>::shared(); }

void VLSettingRoomsTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingRoomsTab>(VLClass<VLSettingRoomsTab>{});
}

void VLSettingRoomsTab::registerTab() {
  // The test comes from shouldShowRoomsTab, so a change there needs none here.
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDRooms, [](VLSettingTabID) { return shouldShowRoomsTab(); });
}
