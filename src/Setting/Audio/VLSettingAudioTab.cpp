#include "Setting/Audio/VLSettingAudioTab.h"

#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingAudioTab> VLSettingAudioTab::shared() {
  static auto instance = std::make_shared<VLSettingAudioTab>();
  return instance;
}

void VLSettingAudioTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingAudioTab>(VLClass<VLSettingAudioTab>{}); }

void VLSettingAudioTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDAudio); }
