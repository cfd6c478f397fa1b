#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"

#include "Helper/VLSingleton.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "SettingDialog/VLSettingMgr.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingMeetingTab> VLSettingMeetingTab::shared() {
  return VLSingleton<VLSettingMeetingTab>::shared();
}

void VLSettingMeetingTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingMeetingTab>(VLClass<VLSettingMeetingTab>{});
}

void VLSettingMeetingTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDMeeting); }

void VLSettingMeetingTab::updateVeltAppsWithDatas(const nlohmann::json& apps) {
  if (auto page = settingItem()) page->updateVeltAppsWithDatas(apps);
}

void VLSettingMeetingTab::showUnmuteAudioPrivacyView() {
  if (auto page = settingItem()) VLSettingMgr::shared()->setAlertView(page->unmuteAudioPrivacyView());
}

void VLSettingMeetingTab::allowUnmuteAudioListChange() {
  if (auto page = settingItem()) page->refreshAllowedUnmuteList();
}
