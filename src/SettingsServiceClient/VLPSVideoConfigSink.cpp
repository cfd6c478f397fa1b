/*
 * Routes the service's video-setting callbacks to the effects adapter, to broadcasts, or to both.
 * HD, original ratio and mirroring take both routes, adapter first. Pose correction, auto framing
 * and model downloads go to the adapter alone, while the default device, face beauty, lighting,
 * record layout and camera rotation are only broadcast. The broadcasts carry no values, so
 * listeners learn which setting changed and must read it for themselves.
 */
#include "SettingsServiceClient/VLPSVideoConfigSink.h"

#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"

namespace {
// Fixes the protocol in one place, so that a callback supplies just its scene and the listener
// method to call.
template <class F>
void postVideo(ps::PSScene scene, F&& call) {
  VLPSPostFiltered<VLPSVideoStatusProtocol>(scene, std::forward<F>(call));
}
}  // namespace

// The device ID and the flag are unnamed because the broadcast takes no arguments, and the adapter
// is not told of this change.
void VLPSVideoConfigSink::OnVideoDefaultDeviceIdChanged(ps::PSScene scene, const Bsk::CStringT<char>&, bool) {
  postVideo(scene, [](auto& t) { t.psVideoDeviceChanged(); });
}

void VLPSVideoConfigSink::OnDeviceHDEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) {
  // The adapter receives the new value, the scene and the flag, and it is called before listeners
  // hear of the change.
  VLPSCallEffectsAdapter([&](auto& a) { a.OnDeviceHDEnabledStatusChanged(scene, enabled, mandatory); });
  postVideo(scene, [](auto& t) { t.psDeviceHDEnabledStatusChanged(); });
}

void VLPSVideoConfigSink::OnOriginalRatioEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnOriginalRatioEnabledStatusChanged(scene, enabled, mandatory); });
  postVideo(scene, [](auto& t) { t.psOriginalRatioEnabledStatusChanged(); });
}

void VLPSVideoConfigSink::OnMirrorMyVideoEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnMirrorMyVideoEnabledStatusChanged(scene, enabled, mandatory); });
  postVideo(scene, [](auto& t) { t.psMirrorMyVideoEnabledStatusChanged(); });
}

void VLPSVideoConfigSink::OnFaceBeautyEnabledStatusChanged(ps::PSScene scene, std::int32_t, bool) {
  postVideo(scene, [](auto& t) { t.psFaceBeautyEnabledStatusChanged(); });
}

// The strength is not passed on; a listener that shows it has to fetch the current value.
void VLPSVideoConfigSink::OnFaceBeautyStrengthValueChanged(ps::PSScene scene, std::int32_t, bool) {
  postVideo(scene, [](auto& t) { t.psFaceBeautyStrengthValueChanged(); });
}

// Neither pose-correction callback is broadcast, so a listener to the video protocol hears nothing
// of them.
void VLPSVideoConfigSink::OnPoseCorrectionEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled,
                                                               bool mandatory) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnPoseCorrectionEnabledStatusChanged(scene, enabled, mandatory); });
}

void VLPSVideoConfigSink::OnPoseCorrectionFeatureSettingChanged(ps::PSScene scene, std::int32_t enabled,
                                                                bool mandatory) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnPoseCorrectionFeatureSettingChanged(scene, enabled, mandatory); });
}

void VLPSVideoConfigSink::OnLightAdaptionEnabledStatusChanged(ps::PSScene scene, std::int32_t, bool) {
  postVideo(scene, [](auto& t) { t.psLightAdaptionEnabledStatusChanged(); });
}

void VLPSVideoConfigSink::OnAutoLightAdaptionEnabledStatusChanged(ps::PSScene scene, std::int32_t, bool) {
  postVideo(scene, [](auto& t) { t.psAutoLightAdaptionEnabledStatusChanged(); });
}

void VLPSVideoConfigSink::OnLightAdaptionManualValueChanged(ps::PSScene scene, std::int32_t, bool) {
  postVideo(scene, [](auto& t) { t.psLightAdaptionManualValueChanged(); });
}

void VLPSVideoConfigSink::OnRecordLayoutChanged(ps::PSScene scene, const ps::PSRecordLayout&) {
  postVideo(scene, [](auto& t) { t.psOnRecordLayoutChanged(); });
}

// The names differ on the two sides: attention light in this callback is portrait lighting in the
// protocol.
void VLPSVideoConfigSink::OnAttentionLightEnabledStatusChanged(ps::PSScene scene, std::int32_t, bool) {
  postVideo(scene, [](auto& t) { t.psPortraitLightingEnabledStatusChanged(); });
}

// A camera's rotation is every scene's news.
void VLPSVideoConfigSink::OnVideoCameraRotationConfigChanged(const Bsk::CStringT<char>&, std::int32_t) {
  // The callback names no scene to filter by, so the post is made to each scene context in turn.
  // The block never writes its bool* argument, so it does not ask for the walk to end early.
  VLPSMgr::enumerateSceneContextsUsingBlock([](const std::shared_ptr<VLPSSceneContext>& context, bool*) {
    VLPSPostToContext<VLPSVideoStatusProtocol>(context, [](auto& t) { t.psVideoCameraRotationConfigChanged(); });
  });
}

void VLPSVideoConfigSink::OnVideoAutoFramingConfigChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnVideoAutoFramingConfigChanged(scene, enabled, mandatory); });
}

// The scene is dropped here: the adapter gets only the model ID and the result, unlike the setting
// callbacks, which hand it their scene.
void VLPSVideoConfigSink::OnVideoModelDownloaded(ps::PSScene, const Bsk::CStringT<char>& modelID, std::int32_t result) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnVideoModelDownloaded(modelID, result); });
}
