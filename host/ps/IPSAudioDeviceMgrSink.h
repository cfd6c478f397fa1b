/*
 * Carries device, level and playback events from the audio device manager to sinks added through
 * IPSAudioDeviceMgr::AddSink. Playback started there ends in one of the stopped handlers, while
 * hot-plug, error and level events have handlers of their own for microphone and speaker. Bodies
 * are empty by default, so an override whose parameters differ from these is a new function and
 * the empty one still runs; marking it override makes the compiler catch that.
 */
#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSAudioDeviceMgrSink {
 public:
  virtual ~IPSAudioDeviceMgrSink() = default;
  // The reference guarantees nothing after the handler returns, so copy what must be kept.
  virtual void OnAudioDeviceSpecialInfoChange(std::int32_t info, const PSAudioDeviceBriefInfo& brief) {
    (void)info, (void)brief;
  }
  virtual void OnManualSpkEmbStatusChanged(std::int32_t value) { (void)value; }
  virtual void OnPoorQualityAlert() {}
  virtual void OnMicRecordVoiceDetection(std::int32_t value) { (void)value; }
  virtual void OnMicDeviceAdded(const Bsk::CStringT<char>& deviceID) { (void)deviceID; }
  virtual void OnMicDeviceRemoved(const Bsk::CStringT<char>& deviceID, std::int32_t active) {
    (void)deviceID, (void)active;
  }
  virtual void OnSpkDeviceAdded(const Bsk::CStringT<char>& deviceID) { (void)deviceID; }
  virtual void OnSpkDeviceRemoved(const Bsk::CStringT<char>& deviceID, std::int32_t active) {
    (void)deviceID, (void)active;
  }
  virtual void OnMicDeviceError(const Bsk::CStringT<char>& deviceID, std::int32_t error, std::int32_t code) {
    (void)deviceID, (void)error, (void)code;
  }
  virtual void OnSpkDeviceError(const Bsk::CStringT<char>& deviceID, std::int32_t error, std::int32_t code) {
    (void)deviceID, (void)error, (void)code;
  }
  virtual void OnAudioLevelChange(std::uint32_t level, std::int32_t peak, std::int32_t voiced) {
    (void)level, (void)peak, (void)voiced;
  }
  virtual void OnSpkLevelChange(std::uint32_t level, std::int32_t peak) { (void)level, (void)peak; }
  // Two overloads share this name and differ in the second parameter: a sound type here, a path
  // below. A subclass that overrides one hides the other for calls made through the subclass type,
  // though calls through this interface still reach both.
  virtual void OnPlayFileSeriallyStopped(PSScene scene, std::int32_t soundType, std::int32_t count,
                                         std::int32_t stopReason) {
    (void)scene, (void)soundType, (void)count, (void)stopReason;
  }
  virtual void OnPlayFileSeriallyStopped(PSScene scene, const Bsk::CStringT<char>& path, std::int32_t count,
                                         std::int32_t stopReason) {
    (void)scene, (void)path, (void)count, (void)stopReason;
  }
  virtual void OnPlayRingToneSeriallyStopped(PSScene scene, const Bsk::CStringT<char>& path, std::int32_t count,
                                             std::int32_t mainPlay, std::int32_t stopReason) {
    (void)scene, (void)path, (void)count, (void)mainPlay, (void)stopReason;
  }
  virtual void OnPlayMp3SeriallyStopped(PSScene scene, const Bsk::CStringT<char>& path, std::int32_t count,
                                        std::int32_t stopReason) {
    (void)scene, (void)path, (void)count, (void)stopReason;
  }
  // Ends a StartPlayRecordSerially playback. It carries neither sound type nor path, so the scene
  // is all that tells one playback from another.
  virtual void OnPlayRecordSeriallyStopped(PSScene scene, std::int32_t count, std::int32_t stopReason) {
    (void)scene, (void)count, (void)stopReason;
  }
  virtual void OnUseMicrophoneAppsChange(const PSMicrophoneUsageInfo& info) { (void)info; }
  virtual void OnSpkEmbInfoChanged(std::int32_t manual, std::int32_t exist) { (void)manual, (void)exist; }
};

}  // namespace ps
