/*
 * Supplies the shared Share tab, announces its class to the router under the tab's protocol, and
 * registers it without a visibility test of its own.
 */
#include "SettingDialog/DunlinImplemented/Share/VLSettingShareTab.h"

#include "Helper/VLSingleton.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingShareTab> VLSettingShareTab::shared() {
  return VLSingleton<VLSettingShareTab>::shared();
}

void VLSettingShareTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingShareTab>(VLClass<VLSettingShareTab>{}); }

void VLSettingShareTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDShare); }
