/*
 * Declares the receiver for what the audio-device manager reports about devices, levels, playback
 * and access. The class has no fields, so nothing is remembered between calls and one instance can
 * serve several scenes. State that must last, such as a scene's selected device, is asked from
 * that scene's audio manager or from the service.
 */
#pragma once

#include "ps/IPSAudioDeviceMgrSink.h"

// The process's one audio-device sink: device, level, playback and access
// events, fanned out to every scene or posted to every target, on the
// service's thread.
class VLPSAudioDeviceMgrSink : public ps::IPSAudioDeviceMgrSink {
 public:
  void OnAudioDeviceSpecialInfoChange(std::int32_t info, const ps::PSAudioDeviceBriefInfo& brief) override;
  void OnManualSpkEmbStatusChanged(std::int32_t value) override;
  void OnPoorQualityAlert() override;
  void OnMicRecordVoiceDetection(std::int32_t value) override;
  void OnMicDeviceAdded(const Bsk::CStringT<char>& deviceID) override;
  // An active value of 1 means true; other values count as false.
  void OnMicDeviceRemoved(const Bsk::CStringT<char>& deviceID, std::int32_t active) override;
  void OnSpkDeviceAdded(const Bsk::CStringT<char>& deviceID) override;
  void OnSpkDeviceRemoved(const Bsk::CStringT<char>& deviceID, std::int32_t active) override;
  // Errors other than 0 and 6 are ignored, and so are the id and code.
  void OnMicDeviceError(const Bsk::CStringT<char>& deviceID, std::int32_t error, std::int32_t code) override;
  void OnSpkDeviceError(const Bsk::CStringT<char>& deviceID, std::int32_t error, std::int32_t code) override;
  // A voiced value of 0 drops the call; the peak is not passed on.
  void OnAudioLevelChange(std::uint32_t level, std::int32_t peak, std::int32_t voiced) override;
  void OnSpkLevelChange(std::uint32_t level, std::int32_t peak) override;
  // Names the sound by number, where the next overload names it by path.
  void OnPlayFileSeriallyStopped(ps::PSScene scene, std::int32_t soundType, std::int32_t count,
                                 std::int32_t stopReason) override;
  void OnPlayFileSeriallyStopped(ps::PSScene scene, const Bsk::CStringT<char>& path, std::int32_t count,
                                 std::int32_t stopReason) override;
  // Posted only when mainPlay is 1.
  void OnPlayRingToneSeriallyStopped(ps::PSScene scene, const Bsk::CStringT<char>& path, std::int32_t count,
                                     std::int32_t mainPlay, std::int32_t stopReason) override;
  void OnPlayMp3SeriallyStopped(ps::PSScene scene, const Bsk::CStringT<char>& path, std::int32_t count,
                                std::int32_t stopReason) override;
  void OnPlayRecordSeriallyStopped(ps::PSScene scene, std::int32_t count, std::int32_t stopReason) override;
  void OnUseMicrophoneAppsChange(const ps::PSMicrophoneUsageInfo& info) override;
  void OnSpkEmbInfoChanged(std::int32_t manual, std::int32_t exist) override;
};
