/*
 * Turns the service's audio setting callbacks into broadcasts for one scene. The handlers pass on
 * only the kind of change, not the new value, so a target must read the current setting itself.
 */
#include "SettingsServiceClient/VLPSAudioConfigSink.h"

#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "SettingsServiceClient/VLPSBroadcast.h"

template <class Call>
void VLPSAudioConfigSink::post(ps::PSScene scene, Call call) const {
  // Callbacks for another scene are dropped here, before the filtered post.
  if (scene == scene_) VLPSPostFiltered<VLPSAudioStatusProtocol>(scene, call);
}

void VLPSAudioConfigSink::OnDefaultMicIdChanged(ps::PSScene scene, const Bsk::CStringT<char>&) {
  post(scene, [](auto& t) { t.psMicDeviceChanged(); });
}

// Posts the same notification as a new default microphone, since either change can alter the
// device in use.
void VLPSAudioConfigSink::OnMicUseSystemDefaultChanged(ps::PSScene scene, std::int32_t, bool) {
  post(scene, [](auto& t) { t.psMicDeviceChanged(); });
}

void VLPSAudioConfigSink::OnDefaultSpkIdChanged(ps::PSScene scene, const Bsk::CStringT<char>&) {
  post(scene, [](auto& t) { t.psSpeakerDeviceChanged(); });
}

void VLPSAudioConfigSink::OnSpkUseSystemDefaultChanged(ps::PSScene scene, std::int32_t, bool) {
  post(scene, [](auto& t) { t.psSpeakerDeviceChanged(); });
}

void VLPSAudioConfigSink::OnMicrophoneModesChanged(ps::PSScene scene, std::int32_t, bool) {
  post(scene, [](auto& t) { t.psMicrophoneModesChanged(); });
}

void VLPSAudioConfigSink::OnEnableStereoMicRecordingChanged(ps::PSScene scene, std::int32_t, bool) {
  post(scene, [](auto& t) { t.psStereoMicRecordingChanged(); });
}
