#include "SettingDialog/DunlinImplemented/Share/VLSettingShareTab.h"

#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingShareTab> VLSettingShareTab::shared() {
  static auto instance = std::make_shared<VLSettingShareTab>();
  return instance;
}

void VLSettingShareTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingShareTab>(VLClass<VLSettingShareTab>{}); }

void VLSettingShareTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDShare); }
