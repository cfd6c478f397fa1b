#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingTab.h"

#include "Helper/VLSingleton.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingRecordingTab> VLSettingRecordingTab::shared() {
  return VLSingleton<VLSettingRecordingTab>::shared();
}

void VLSettingRecordingTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingRecordingTab>(VLClass<VLSettingRecordingTab>{}); }

void VLSettingRecordingTab::registerTab() {
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDRecording, [](VLSettingTabID) {
    return VLSettingRecordingViewController::isVisible();
  });
}
