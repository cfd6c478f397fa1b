#include "Setting/Audio/VLSettingAudioTab.h"

#include "Helper/VLSingleton.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingAudioTab> VLSettingAudioTab::shared() {
  return VLSingleton<VLSettingAudioTab>::shared();
}

void VLSettingAudioTab::load() { VLRouterCenter::shared().registerProtocolsForClass<IVLSettingAudioTab>(VLClass<VLSettingAudioTab>{}); }

void VLSettingAudioTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDAudio); }
