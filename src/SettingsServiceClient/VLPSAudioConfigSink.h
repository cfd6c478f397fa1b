#pragma once

#include "ps/IPSAudioConfigSink.h"

// The audio configuration's device and mode changes, posted to the scene's
// context on the service's thread.
class VLPSAudioConfigSink : public ps::IPSAudioConfigSink {
 public:
  void OnDefaultMicIdChanged(ps::PSScene scene, const Bsk::CStringT<char>& deviceID) override;
  void OnMicUseSystemDefaultChanged(ps::PSScene scene, std::int32_t value, bool mandatory) override;
  void OnDefaultSpkIdChanged(ps::PSScene scene, const Bsk::CStringT<char>& deviceID) override;
  void OnSpkUseSystemDefaultChanged(ps::PSScene scene, std::int32_t value, bool mandatory) override;
  void OnMicrophoneModesChanged(ps::PSScene scene, std::int32_t modes, bool mandatory) override;
  void OnEnableStereoMicRecordingChanged(ps::PSScene scene, std::int32_t value, bool mandatory) override;
};
