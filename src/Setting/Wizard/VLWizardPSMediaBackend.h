/*
 * Declares the media back end that works through the settings service. The service's pointers are
 * looked up for each call and not stored, so a service object that appears or goes away between
 * calls is noticed at the next one. The public methods turn the service's empty ids and numeric
 * results into the nil and bool of the wizard's interface.
 */
#pragma once

#include <cstdint>

#include "Foundation/NSObject.h"
#include "Plover/CStringT.h"
#include "Setting/Wizard/VLWizardMediaBackend.h"

namespace ps {
class IPSAudioAgent;
class IPSAudioConfig;
class IPSAudioDeviceMgr;
class IPSVideoAgent;
class IPSVideoConfig;
class IPSVideoDeviceMgr;
}  // namespace ps

// The wizard's media over the settings service's scene-1 agents, fetched
// anew at each use. The test sound is remembered by its sound type.
class VLWizardPSMediaBackend : public NSObject, public VLWizardMediaBackend {
 public:
  std::uint64_t backendType() override { return 1; }
  // These getters return borrowed pointers, which may be null and are not for the caller to delete
  // or keep.
  ps::IPSAudioAgent* audioAgent();
  ps::IPSAudioConfig* audioConfig();
  ps::IPSAudioDeviceMgr* audioDeviceMgr();
  ps::IPSVideoAgent* videoAgent();
  ps::IPSVideoConfig* videoConfig();
  ps::IPSVideoDeviceMgr* videoDeviceMgr();
  // The raw ids, empty for none; the optional versions below turn empty into nil.
  Bsk::CStringT<char> psDefaultCameraDeviceID();
  Bsk::CStringT<char> psDefaultMicDeviceID();
  Bsk::CStringT<char> psDefaultSpeakerDeviceID();

  // Builds the whole camera list on each call, so a camera without a name or id does not count as
  // available.
  bool isCameraAvailable() override { return !cameraDevices().empty(); }
  bool isMicUseSystemDefault(bool* mandatory) override;
  bool isSpeakerUseSystemDefault(bool* mandatory) override;
  Devices cameraDevices() override;
  Devices micDevices() override;
  Devices speakerDevices() override;
  std::optional<std::string> defaultCameraDeviceID() override;
  std::optional<std::string> defaultMicDeviceID() override;
  std::optional<std::string> defaultSpeakerDeviceID() override;
  bool setDefaultCameraDeviceID(const std::optional<std::string>& deviceID,
                                const std::optional<std::string>& deviceName) override;
  bool setDefaultMicDeviceID(const std::optional<std::string>& deviceID,
                             const std::optional<std::string>& deviceName) override;
  bool setDefaultSpeakerDeviceID(const std::optional<std::string>& deviceID,
                                 const std::optional<std::string>& deviceName) override;
  bool startPlaySpeakerTest() override;
  void stopPlaySpeakerTest() override;
  bool startRecordMicTest() override;
  void stopRecordMicTest() override;
  bool startPlayRecordedMic() override;
  void stopPlayRecordedMic() override;

  std::int32_t playingSoundType() const { return playingSoundType_; }

 private:
  // 0 when no sound is remembered, otherwise the type passed to the last successful start. Only a
  // stop clears it, so a nonzero value does not prove that the sound is still playing.
  std::int32_t playingSoundType_ = 0;
};
