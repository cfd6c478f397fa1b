#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralTab.h"

#include "Helper/VLSingleton.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingGeneralTab> VLSettingGeneralTab::shared() {
  return VLSingleton<VLSettingGeneralTab>::shared();
}

void VLSettingGeneralTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingGeneralTab>(VLClass<VLSettingGeneralTab>{}); }

void VLSettingGeneralTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDGeneral); }
