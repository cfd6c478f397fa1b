#include "SettingsServiceClient/VLPSAudioMgr.h"

#include "App/IPTPhoneService.h"
#include "Helper/VLSettingHelper.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSAudioConfigSink.h"
#include "ps/IPSAudioAgent.h"
#include "ps/IPSAudioConfig.h"

VLPSAudioMgr::VLPSAudioMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSAudioMgr::~VLPSAudioMgr() { unregisterSink(); }

std::shared_ptr<VLPSAudioMgr> VLPSAudioMgr::defaultShared() { return VLPSMgr::appMgrForScene(VLPSSceneDefault)->audioMgr(); }

std::shared_ptr<VLPSAudioMgr> VLPSAudioMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips)->audioMgr(); }

// Any missing step of the look-up ends the call silently.
void VLPSAudioMgr::notifyDeletePersonalizedAudioSignatureToPhoneAndCCI(bool manual) {
  if (auto* phone = VLSettingHelper::PBXModule()) phone->NotifyPersonalizedAudioSignatureDeleted(manual);
}

ps::IPSAudioConfig* VLPSAudioMgr::audioConfig() const {
  auto* agent = appMgr()->ipsAudioAgent();
  return agent ? agent->GetAudioConfig() : nullptr;
}

void VLPSAudioMgr::registerSink() {
  unregisterSink();
  VLPSAddSink(sink_, audioConfig());
}

void VLPSAudioMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return audioConfig(); });
}
