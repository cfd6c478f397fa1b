/*
 * Declares the callbacks through which audio events reach their listeners. Each one has an empty
 * default body, so a listener overrides just the events it cares about and the rest do nothing.
 * The void casts only keep unused parameters from raising compiler warnings.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class VLMicrophoneUsageInfo;
class VLPSAudioDevice;

// Audio changes reported by the settings service. Device selection and mode
// changes are posted to the scene's context; device events and levels to
// every target. Called on the service's thread.
class VLPSAudioStatusProtocol {
 public:
  // Virtual, so that deleting a listener through this base type runs the derived destructor.
  virtual ~VLPSAudioStatusProtocol() = default;
  // 0, 1 or 2: the three device conditions the audio page warns about.
  virtual void psAudioDeviceSpecialInfoChange(unsigned long kind) { (void)kind; }
  virtual void psPoorQualityAlert() {}
  virtual void psMicAudioLevelChanged(unsigned long level) { (void)level; }
  virtual void psSpeakerAudioLevelChanged(unsigned long level) { (void)level; }
  virtual void psMicRecordVoiceDetection(bool detected) { (void)detected; }
  virtual void psPlayRecordSeriallyStopped(unsigned long scene) { (void)scene; }
  virtual void psPlayFileSeriallyStoppedFilePath(unsigned long scene, const std::string& filePath) {
    (void)scene, (void)filePath;
  }
  // Carries a sound type number where the callback above carries a file path; a listener
  // interested in both has to override both.
  virtual void psPlayFileSeriallyStoppedSoundType(unsigned long scene, long soundType) { (void)scene, (void)soundType; }
  virtual void psPlayRingToneSeriallyStopped(unsigned long scene, const std::string& filePath) {
    (void)scene, (void)filePath;
  }
  virtual void psPlayMp3SeriallyStopped(unsigned long scene, const std::string& filePath) {
    (void)scene, (void)filePath;
  }
  // Brings no argument, like the other plain change callbacks here, so a listener has to read the
  // new state itself.
  virtual void psMicDeviceChanged() {}
  virtual void psSpeakerDeviceChanged() {}
  virtual void psMicDeviceRemovedForCurrentDevice(bool wasActive) { (void)wasActive; }
  // The shared pointer arrives by reference; a listener that needs the device after the call must
  // keep its own copy.
  virtual void psMicDeviceAdded(const std::shared_ptr<VLPSAudioDevice>& device) { (void)device; }
  virtual void psMicMutedChanged() {}
  virtual void psStereoMicRecordingChanged() {}
  virtual void psOriginalSoundChanged() {}
  virtual void psMicrophoneModesChanged() {}
  virtual void psUseMicDeviceAppsChange(const std::shared_ptr<VLMicrophoneUsageInfo>& info) { (void)info; }
  virtual void psMicAccessChanged(bool granted) { (void)granted; }
  virtual void psSpkAccessChanged(bool granted) { (void)granted; }
  virtual void psManualSpkEmbStatusChanged(bool status) { (void)status; }
  virtual void psSpkEmbInfoChanged(bool manual, bool exist) { (void)manual, (void)exist; }
  virtual void psSmartRecognitionSettingChanged() {}
  virtual void psOrchardSNTSettingChanged() {}
  virtual void psPersonalizedAudioIsolationEnableChanged() {}
};
