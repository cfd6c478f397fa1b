#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"

#include "Helper/VLSettingLog.h"
#include "Helper/VLSingleton.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "SettingDialog/VLSettingMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLCloseVirtualEffectsWindow.h"

std::shared_ptr<VLSettingVirtualTab> VLSettingVirtualTab::shared() {
  return VLSingleton<VLSettingVirtualTab>::shared();
}

void VLSettingVirtualTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingVirtualTab>(VLClass<VLSettingVirtualTab>{});
}

void VLSettingVirtualTab::registerTab() {
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDVideo, [](VLSettingTabID) {
    return VLSettingVirtualViewController::isVisible();
  });
}

void VLSettingVirtualTab::onSearchSelect(const std::string& itemID) {
  if (auto page = settingItem()) page->onSearchSelect(itemID);
}
void VLSettingVirtualTab::showVB() {
  if (auto page = settingItem()) page->showVB();
}
void VLSettingVirtualTab::showFilters() {
  if (auto page = settingItem()) page->showFilters();
}
void VLSettingVirtualTab::showAvatar() {
  if (auto page = settingItem()) page->showAvatar();
}
void VLSettingVirtualTab::showVirtualEffects() {
  if (auto page = settingItem()) page->showVirtualEffects();
}

void VLSettingVirtualTab::closeVideoTab() {
  VLSettingLog("closeVideoTab");
  if (isSelected()) {
    VLSettingLog("close vb");
    VLSettingMgr::shared()->close();
  }
  VLCloseVirtualEffectsWindowOfProcess();
}
