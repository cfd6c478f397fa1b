/*
 * Passes each change reported by the service context on to the parts of the client that show it. A
 * handler logs the new value first, then calls the effects adapter, a settings tab or the
 * listeners of a status protocol; the avatar and virtual background handlers serve both adapter
 * and listeners, in that order. Broadcasts are either filtered by the reported scene, sent
 * unfiltered, or posted to the default scene's context. The sink holds no state of its own, so
 * handlers do not depend on the order in which changes arrive.
 */
#include "SettingsServiceClient/VLPSContextSink.h"

#include "Base/VLSettingLog.h"
#include "SettingAPI/TabProtocols/IVLSettingMeetingTab.h"
#include "SettingAPI/TabProtocols/IVLSettingStatisticTab.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "SettingsServiceClient/VLPSAvatarStatusProtocol.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundStatusProtocol.h"

void VLPSContextSink::On3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t enabled) {
  VLSettingSinkLog("current_enable %d", enabled);
  // The adapter gets the service's scene and value unchanged, whereas the broadcast below carries
  // neither, so its listeners have to query the new state themselves.
  VLPSCallEffectsAdapter([&](auto& a) { a.On3DAvatarEnabledChanged(scene, enabled); });
  VLPSPostFiltered<VLPSAvatarStatusProtocol>(scene, [](auto& t) { t.psNotify3DAvatarEnableChanged(); });
}

void VLPSContextSink::OnAnimal3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t enabled) {
  VLSettingSinkLog("current_enable %d", enabled);
  VLPSCallEffectsAdapter([&](auto& a) { a.OnAnimal3DAvatarEnabledChanged(scene, enabled); });
  VLPSPostFiltered<VLPSAvatarStatusProtocol>(scene, [](auto& t) { t.psNotifyAnimal3DAvatarEnableChanged(); });
}

void VLPSContextSink::OnCustom3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t enabled) {
  VLSettingSinkLog("current_enable %d", enabled);
  VLPSCallEffectsAdapter([&](auto& a) { a.OnCustom3DAvatarEnabledChanged(scene, enabled); });
  VLPSPostFiltered<VLPSAvatarStatusProtocol>(scene, [](auto& t) { t.psNotifyCustom3DAvatarEnableChanged(); });
}

void VLPSContextSink::OnVideoVirtualBkgndEnabledChanged(ps::PSScene scene, std::int32_t enabled) {
  VLSettingSinkLog("current_enable %d", enabled);
  VLPSCallEffectsAdapter([&](auto& a) { a.OnVideoVirtualBkgndEnabledChanged(scene, enabled); });
  // This broadcast is not filtered, so the scene travels as an argument and listeners must compare
  // it themselves. A service scene outside 1 to 4, such as 5, reaches them as VLPSSceneNone. The
  // lambda copies the converted value and so does not depend on this call's locals.
  VLPSScene converted = vlSceneFromPSScene(scene);
  VLPSPostUnfiltered<VLPSVirtualBackgroundStatusProtocol>(
      [converted](auto& t) { t.psNotifyVirtualBackgroundEnableChangedForScene(converted); });
}

void VLPSContextSink::OnGenerativeAIVBEnabledChanged(ps::PSScene scene, std::int32_t enabled) {
  VLSettingSinkLog("current_enable %d", enabled);
  // Only the effects adapter hears of this switch, as with the video filter and studio effect
  // switches below; no status protocol is notified.
  VLPSCallEffectsAdapter([&](auto& a) { a.OnGenerativeAIVBEnabledChanged(scene, enabled); });
}

void VLPSContextSink::OnVideoFilterEnabledChanged(ps::PSScene scene, std::int32_t enabled) {
  VLSettingSinkLog("current_enable %d", enabled);
  VLPSCallEffectsAdapter([&](auto& a) { a.OnVideoFilterEnabledChanged(scene, enabled); });
}

void VLPSContextSink::OnStudioEffectEnabledChanged(ps::PSScene scene, std::int32_t enabled) {
  VLSettingSinkLog("current_enable %d", enabled);
  VLPSCallEffectsAdapter([&](auto& a) { a.OnStudioEffectEnabledChanged(scene, enabled); });
}

// The flags are only logged. Listeners learn that something changed but not what, and the same
// holds for the next two handlers.
void VLPSContextSink::OnPersonalizedAudioIsolationEnableChanged(std::uint32_t changedFlags) {
  VLSettingSinkLog("changed_flags %u", changedFlags);
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>([](auto& t) { t.psPersonalizedAudioIsolationEnableChanged(); });
}

void VLPSContextSink::OnSmartRecognitionSettingChanged(std::uint32_t changedFlags) {
  VLSettingSinkLog("changed_flags %u", changedFlags);
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>([](auto& t) { t.psSmartRecognitionSettingChanged(); });
}

void VLPSContextSink::OnOrchardSNTSettingChanged(std::uint32_t changedFlags) {
  VLSettingSinkLog("changed_flags %u", changedFlags);
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>([](auto& t) { t.psOrchardSNTSettingChanged(); });
}

void VLPSContextSink::OnMyBandwidthLimitInfoChanged(const ps::PSBandwidthLimitInfo&) {
  VLSettingSinkLogEmpty();
  // The limit itself is not passed on; the tab is only told that it changed, and nothing happens
  // when no statistic tab is registered.
  if (auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingStatisticTab>())
    tab->eventBandWidthLimitChanged();
}

void VLPSContextSink::OnIsVappStudioPublishingChanged(bool publishing) {
  VLSettingSinkLog("is_vapp_studio_publishing %d", publishing ? 1 : 0);
  // The service reports no scene with this change, so the listeners of the default scene's context
  // are the ones told.
  VLPSPostToContext<VLPSVideoStatusProtocol>(VLPSMgr::sceneContextForScene(VLPSSceneDefault),
                                             [](auto& t) { t.psVappStudioPublishingChanged(); });
}

void VLPSContextSink::OnIsVideoEffectsDisabledForDeepfakeChanged(bool disabled) {
  VLSettingSinkLog("is_video_effects_disabled_for_deepfake %d", disabled ? 1 : 0);
  // Unlike the other adapter calls, this one carries no scene, because the service reports none.
  VLPSCallEffectsAdapter([&](auto& a) { a.OnVideoEffectsDisabledForDeepfakeChanged(disabled); });
}

void VLPSContextSink::OnIsMySelfInVeltAppImmersiveModeChanged(bool immersive) {
  VLSettingSinkLog("is_myself_in_veltapp_immersive_mode %d", immersive ? 1 : 0);
  VLPSPostToContext<VLPSVideoStatusProtocol>(VLPSMgr::sceneContextForScene(VLPSSceneDefault),
                                             [](auto& t) { t.psMySelfInVeltAppImmersiveModeChanged(); });
}

void VLPSContextSink::OnAllowUnmuteAudioListChanged() {
  VLSettingSinkLogEmpty();
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingMeetingTab>();
  // A tab that is not showing is skipped and the change is not remembered for it.
  if (tab && tab->isShowing()) tab->allowUnmuteAudioListChange();
}
