#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/IPSAudioConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

// Audio settings per scene. Queries take an optional out-flag that tells
// whether the value is enforced.
class IPSAudioConfig {
 public:
  virtual ~IPSAudioConfig() = default;
  virtual void AddSink(IPSAudioConfigSink* sink) = 0;
  virtual void RemoveSink(IPSAudioConfigSink* sink) = 0;

  virtual int IsConfigReady(PSScene scene) = 0;
  // Levels 1 (automatic) to 4.
  virtual void SetNoiseSuppressMode(PSScene scene, std::int32_t mode) = 0;
  virtual std::int32_t GetNoiseSuppressMode(PSScene scene, bool* mandatory) = 0;
  virtual void SetBgNoiseSuppress(PSScene scene, std::int32_t level) = 0;
  virtual std::int32_t GetBgNoiseSuppress(PSScene scene, bool* mandatory) = 0;
  virtual void EnableAGCMode(PSScene scene, bool enable) = 0;
  virtual int IsAGCModeEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void EnableHighFideMusicMode(PSScene scene, bool enable) = 0;
  virtual int IsHighFideMusicModeEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void EnableEchoCancellation(PSScene scene, bool enable) = 0;
  virtual int IsEchoCancellationEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void EnableStereo(PSScene scene, bool enable) = 0;
  virtual int IsStereoEnabled(PSScene scene, bool* mandatory) = 0;
  virtual void EnableStereoMicRecording(PSScene scene, bool enable) = 0;
  virtual int IsStereoMicRecordingEnabled(PSScene scene, bool* mandatory) = 0;
  virtual int IsFTUPersonalizedVoiceIsolation() = 0;

  // An empty id selects the system's default device.
  // 1 when stored.
  virtual int SetDefaultMicId(PSScene scene, const Bsk::CStringT<char>& deviceID) = 0;
  virtual Bsk::CStringT<char> GetDefaultMicId(PSScene scene) = 0;
  virtual int IsMicUseSystemDefault(PSScene scene, bool* mandatory) = 0;
  virtual int SetDefaultSpkId(PSScene scene, const Bsk::CStringT<char>& deviceID) = 0;
  virtual Bsk::CStringT<char> GetDefaultSpkId(PSScene scene) = 0;
  virtual int IsSpkUseSystemDefault(PSScene scene, bool* mandatory) = 0;
  // Which test sound the scene plays; non-zero picks the newer one.
  virtual int IsSoundChoiceOn(PSScene scene, std::int32_t kind) = 0;
};

}  // namespace ps
