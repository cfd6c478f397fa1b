#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingTab.h"

#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingRecordingTab> VLSettingRecordingTab::shared() {
  static auto instance = std::make_shared<VLSettingRecordingTab>();
  return instance;
}

void VLSettingRecordingTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingRecordingTab>(VLClass<VLSettingRecordingTab>{}); }

void VLSettingRecordingTab::registerTab() {
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDRecording, [](VLSettingTabID) {
    return VLSettingRecordingViewController::isVisible();
  });
}
