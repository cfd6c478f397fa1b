#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralTab.h"

#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingGeneralTab> VLSettingGeneralTab::shared() {
  static auto instance = std::make_shared<VLSettingGeneralTab>();
  return instance;
}

void VLSettingGeneralTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingGeneralTab>(VLClass<VLSettingGeneralTab>{}); }

void VLSettingGeneralTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDGeneral); }
