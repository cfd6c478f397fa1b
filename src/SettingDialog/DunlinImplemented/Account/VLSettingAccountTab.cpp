#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"

#include "App/INBPTAppAPI.h"
#include "App/IPTAccountService.h"
#include "Helper/VLSettingHelper.h"
#include "Helper/VLSingleton.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingAccountTab> VLSettingAccountTab::shared() {
  return VLSingleton<VLSettingAccountTab>::shared();
}

void VLSettingAccountTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingAccountTab>(VLClass<VLSettingAccountTab>{});
}

void VLSettingAccountTab::registerTab() {
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDAccount, [](VLSettingTabID) {
    return VLSettingAccountViewController::isVisible();
  });
}

void VLSettingAccountTab::refreshNewDeviceList() {
  if (auto* api = VLSettingHelper::ptAppApi()) api->RefreshDataItems("", "UserDeviceList");
}

IPTAccountProfile* GetAccountProfile(const CPTServicePtr<IPTAccountService>& accountService) {
  return accountService.QueryInterface<IPTAccountProfile>(5);
}
