#pragma once

#include "ps/IPSAudioConfigSink.h"

// The audio configuration's device and mode changes, posted to the scene's
// context on the service's thread. Every scene's audio manager adds one sink
// to the one configuration, so each sink passes on its own scene's changes
// only: a change is posted once.
class VLPSAudioConfigSink : public ps::IPSAudioConfigSink {
 public:
  explicit VLPSAudioConfigSink(ps::PSScene scene) : scene_(scene) {}
  void OnDefaultMicIdChanged(ps::PSScene scene, const Bsk::CStringT<char>& deviceID) override;
  void OnMicUseSystemDefaultChanged(ps::PSScene scene, std::int32_t value, bool mandatory) override;
  void OnDefaultSpkIdChanged(ps::PSScene scene, const Bsk::CStringT<char>& deviceID) override;
  void OnSpkUseSystemDefaultChanged(ps::PSScene scene, std::int32_t value, bool mandatory) override;
  void OnMicrophoneModesChanged(ps::PSScene scene, std::int32_t modes, bool mandatory) override;
  void OnEnableStereoMicRecordingChanged(ps::PSScene scene, std::int32_t value, bool mandatory) override;

 private:
  template <class Call>
  void post(ps::PSScene scene, Call call) const;
  ps::PSScene scene_;
};
