#include "Setting/Audio/VLSettingAudioTab.h"

#include "App/IVLAudioHelper.h"
#include "Base/VLSingleton.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

namespace {
// Host audio features the Audio controller holds while its page shows.
constexpr std::int32_t kAudioFeaturesReleasedOnClose[] = {13, 22};
}  // namespace

std::shared_ptr<VLSettingAudioTab> VLSettingAudioTab::shared() {
  return VLSingleton<VLSettingAudioTab>::shared([] {
    auto tab = std::make_shared<VLSettingAudioTab>();
    tab->init();
    return tab;
  });
}

void VLSettingAudioTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingAudioTab>(VLClass<VLSettingAudioTab>{});
}

void VLSettingAudioTab::init() { VLRouterCenter::shared().registerTartget<VLLoginProtocol>(strongSelf(this)); }

void VLSettingAudioTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDAudio); }

std::shared_ptr<VLAuidoSettingController> VLSettingAudioTab::audioController() {
  return std::dynamic_pointer_cast<VLAuidoSettingController>(itemSettingController());
}

void VLSettingAudioTab::onUpdateAudioSettings() {
  if (auto controller = audioController()) controller->onUpdateAudioSettings();
}

void VLSettingAudioTab::startSelectedRecordingMic() {
  if (auto controller = audioController()) controller->startSelectedRecordingMic();
}

void VLSettingAudioTab::didLogout() {
  if (auto controller = audioController()) controller->didLogout();
}

void VLSettingAudioTab::cleanUp() {
  VLRouterCenter::shared().unregisterTartget<VLLoginProtocol>(this);
  VLSettingPageTab::cleanUp();
}

void VLSettingAudioTab::windowWillActivate() {
  auto* model = CAudioPanelDataModel::GetInstance();
  model->OnActive();
  if (model->IsInited()) return;
  model->InitOnce();
  model->SetInited(true);
}

void VLSettingAudioTab::windowWillClose(const NSNotification& notification) {
  VLSettingPageTab::windowWillClose(notification);
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLAudioHelper>();
  if (!helper) return;
  for (auto feature : kAudioFeaturesReleasedOnClose) helper->releaseAudioFeature(feature);
}
