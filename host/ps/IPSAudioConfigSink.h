/*
 * Reports changes to the per-scene audio settings to sinks added through IPSAudioConfig::AddSink.
 * Each handler defaults to doing nothing, and each names the scene concerned, so a listener for
 * one scene has to compare it first.
 */
#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSAudioConfigSink {
 public:
  virtual ~IPSAudioConfigSink() = default;
  virtual void OnDefaultMicIdChanged(PSScene scene, const Bsk::CStringT<char>& deviceID) {
    (void)scene, (void)deviceID;
  }
  // Separate from the id callback: a listener that shows the device choice needs both, as either
  // can arrive alone.
  virtual void OnMicUseSystemDefaultChanged(PSScene scene, std::int32_t value, bool mandatory) {
    (void)scene, (void)value, (void)mandatory;
  }
  virtual void OnDefaultSpkIdChanged(PSScene scene, const Bsk::CStringT<char>& deviceID) {
    (void)scene, (void)deviceID;
  }
  virtual void OnSpkUseSystemDefaultChanged(PSScene scene, std::int32_t value, bool mandatory) {
    (void)scene, (void)value, (void)mandatory;
  }
  virtual void OnMicrophoneModesChanged(PSScene scene, std::int32_t modes, bool mandatory) {
    (void)scene, (void)modes, (void)mandatory;
  }
  virtual void OnEnableStereoMicRecordingChanged(PSScene scene, std::int32_t value, bool mandatory) {
    (void)scene, (void)value, (void)mandatory;
  }
};

}  // namespace ps
