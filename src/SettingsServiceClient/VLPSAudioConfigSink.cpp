#include "SettingsServiceClient/VLPSAudioConfigSink.h"

#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "SettingsServiceClient/VLPSBroadcast.h"

void VLPSAudioConfigSink::OnDefaultMicIdChanged(ps::PSScene scene, const Bsk::CStringT<char>&) {
  VLPSPostFiltered<VLPSAudioStatusProtocol>(scene, [](auto& t) { t.psMicDeviceChanged(); });
}

void VLPSAudioConfigSink::OnMicUseSystemDefaultChanged(ps::PSScene scene, std::int32_t, bool) {
  VLPSPostFiltered<VLPSAudioStatusProtocol>(scene, [](auto& t) { t.psMicDeviceChanged(); });
}

void VLPSAudioConfigSink::OnDefaultSpkIdChanged(ps::PSScene scene, const Bsk::CStringT<char>&) {
  VLPSPostFiltered<VLPSAudioStatusProtocol>(scene, [](auto& t) { t.psSpeakerDeviceChanged(); });
}

void VLPSAudioConfigSink::OnSpkUseSystemDefaultChanged(ps::PSScene scene, std::int32_t, bool) {
  VLPSPostFiltered<VLPSAudioStatusProtocol>(scene, [](auto& t) { t.psSpeakerDeviceChanged(); });
}

void VLPSAudioConfigSink::OnMicrophoneModesChanged(ps::PSScene scene, std::int32_t, bool) {
  VLPSPostFiltered<VLPSAudioStatusProtocol>(scene, [](auto& t) { t.psMicrophoneModesChanged(); });
}

void VLPSAudioConfigSink::OnEnableStereoMicRecordingChanged(ps::PSScene scene, std::int32_t, bool) {
  VLPSPostFiltered<VLPSAudioStatusProtocol>(scene, [](auto& t) { t.psStereoMicRecordingChanged(); });
}
