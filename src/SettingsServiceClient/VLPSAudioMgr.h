#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSAudioConfigSink;
class VLPSAudioDevice;
namespace ps {
class IPSAudioConfig;
class IPSAudioDeviceMgr;
}  // namespace ps

// The scene's audio settings and devices. Without the configuration setters
// do nothing and getters answer NO, 0 or nil; without the device manager
// lists are empty, texts nil and answers NO.
class VLPSAudioMgr : public VLPSObject {
 public:
  explicit VLPSAudioMgr(VLPSScene scene);
  ~VLPSAudioMgr() override;
  static std::shared_ptr<VLPSAudioMgr> defaultShared();
  static std::shared_ptr<VLPSAudioMgr> clipsShared();
  // Tells the main application's phone and contact-centre side that the
  // personalised audio signature was deleted.
  static void notifyDeletePersonalizedAudioSignatureToPhoneAndCCI(bool manual);
  // How many scenes hold the process's audio-device sink.
  static long sharedDeviceMgrSinkRefCount();

  ps::IPSAudioDeviceMgr* audioDeviceMgr() const;
  ps::IPSAudioConfig* audioConfig() const;

  // Settings of the scene.
  bool isConfigReady();
  // 0 automatic, 1 low, 2 medium, 3 high.
  void setNoiseSuppressMode(std::int32_t mode);
  std::int32_t noiseSuppressMode();
  void setBgNoiseSuppress(std::int32_t level);
  std::int32_t bgNoiseSuppress();
  void setEnableAGCMode(bool enable);
  bool enableAGCMode();
  void setEnableHighFideMusicMode(bool enable);
  bool enableHighFideMusicMode();
  void setEnableEchoCancellation(bool enable);
  bool enableEchoCancellation();
  void setEnableStereo(bool enable);
  bool enableStereo();
  void setStereoMicRecording(bool enable);
  bool isStereoMicRecordingEnabled();
  bool isStereoMicRecordingMandatory();
  bool isFTUPersonalizedVoiceIsolation();
  void setMicrophoneDevice(const std::shared_ptr<VLPSAudioDevice>& device);
  std::shared_ptr<VLPSAudioDevice> microphoneDevice();
  void setSpeakerDevice(const std::shared_ptr<VLPSAudioDevice>& device);
  std::shared_ptr<VLPSAudioDevice> speakerDevice();
  // Read for the clips scene whatever this manager's scene.
  std::optional<std::string> defaultMicDeviceStr();
  bool isDefaultMicDeviceNotExisted();

  // Devices.
  std::vector<std::shared_ptr<VLPSAudioDevice>> microphoneDevices();
  std::vector<std::shared_ptr<VLPSAudioDevice>> speakerDevices();
  std::shared_ptr<VLPSAudioDevice> micDeviceWithDeviceID(const std::optional<std::string>& deviceID);
  std::optional<std::string> workingMicName();
  std::optional<std::string> workingMicID();
  std::optional<std::string> workingSpkName();
  std::optional<std::string> workingSpkID();
  std::optional<std::string> sysDefMicName();
  std::optional<std::string> sysDefSpkName();
  // Each out-text is written only when given and non-empty; YES when either is.
  bool getMicInfoForVvHostID(std::string* hostID, std::string* name);
  bool hasMicDeviceAvailable();
  std::shared_ptr<VLPSAudioDevice> sameAsSystemDevice();
  void micDeviceAddedWithDeviceID(const std::string& deviceID);
  void micDeviceRemovedWithDeviceID(const std::string& deviceID, bool isActive);

  // Tests, voice print and devices kept open.
  void startRecord();
  void stopRecord();
  bool startRecordMicDummy();
  bool stopRecordMic();
  bool recordVoicePrint();
  bool stopRecordVoicePrint();
  bool playVoicePrint();
  bool isVoicePrintDataExistForManual(bool manual);
  bool deletePersonlizeAudioSignatureManual(bool manual, bool withoutRequest);
  void startPlayFileSerially();
  void stopPlayFileSerially();
  void startMicForIdle();
  void stopMicForIdle();
  void startSpkForIdle();
  void stopSpkForIdle();
  void startComputerAudioShare();
  void stopComputerAudioShare();
  void notifyShareAudioDriverInstalled();
  bool isAudioDeviceInstalled();
  bool isSupportLoopbackSystemAudio();
  void startVoiceDurationTracking();
  std::uint32_t stopVoiceDurationTracking();
  std::uint32_t queryVoiceDuration();
  long getSystemAudioPermissionStatus();
  long getMicrophonePermissionStatus();
  void requestSystemAudioPermission();
  void requestMicrophonePermission();
  bool configureSystemAudioCapture(bool enable);

  bool isSharingComputerAudio() const { return isSharingComputerAudio_; }
  bool hasStartedMicForIdle() const { return hasStartedMicForIdle_; }
  bool hasStartedSpkForIdle() const { return hasStartedSpkForIdle_; }
  bool registeredSharedDeviceMgrSink() const { return registeredSharedDeviceMgrSink_; }

  void registerSink();
  void unregisterSink();
  void registerSharedDeviceMgrSink(ps::IPSAudioDeviceMgr* deviceMgr);
  void unregisterSharedDeviceMgrSink();

 private:
  std::unique_ptr<VLPSAudioConfigSink> sink_;
  bool registeredSharedDeviceMgrSink_ = false;
  bool isSharingComputerAudio_ = false;
  bool hasStartedMicForIdle_ = false;
  bool hasStartedSpkForIdle_ = false;
  // The device sink's fan-out reads it on the service's thread.
  std::mutex sameAsSystemMutex_;
  std::shared_ptr<VLPSAudioDevice> sameAsSystemDevice_;
};
