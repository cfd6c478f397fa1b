/*
 * Reads and writes one persisted flag by two routes: the VLVE class asks the conference backend's
 * video API, while the VLST class walks from the default scene's app down to a studio-effect
 * config. Either route can be absent; a read then gives false and a write does nothing.
 */
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsFooterViewModel.h"

#include "Egret/IBskVideoAPI.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoStudioEffectConfig.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

namespace {
// Sent with both the read and the write, so the two address the same scene.
constexpr ps::PSScene kScene = 1;
constexpr std::int32_t kPersistOption = 0;

// Looked up again on each call and null as soon as one link of the chain is null, so both VLST
// methods test it before use.
ps::IPSVideoStudioEffectConfig* studioEffectConfig() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  auto* agent = app ? app->ipsVideoAgent() : nullptr;
  auto* video = agent ? agent->GetVideoConfig() : nullptr;
  return video ? video->GetVideoStudioEffectConfig() : nullptr;
}
}  // namespace

bool VLVEStudioEffectsPersistence::isStudioEffectSettingPersist() {
  auto* video = VLVEConferenceBackend::videoApi();
  return video && video->IsStudioEffectSettingPersist(kPersistOption) != 0;
}
void VLVEStudioEffectsPersistence::setStudioEffectSettingPersist(bool persist) {
  if (auto* video = VLVEConferenceBackend::videoApi()) video->SetStudioEffectSettingPersist(persist);
}

bool VLSTStudioEffectsPersistence::isStudioEffectSettingPersist() {
  auto* config = studioEffectConfig();
  return config && config->IsStudioEffectSettingPersist(kScene, kPersistOption) != 0;
}
void VLSTStudioEffectsPersistence::setStudioEffectSettingPersist(bool persist) {
  if (auto* config = studioEffectConfig()) config->SetStudioEffectSettingPersist(kScene, persist);
}
