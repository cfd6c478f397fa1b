#pragma once

#include <cstdint>
#include <vector>

#include "Plover/CStringT.h"
#include "ps/IPSAudioDeviceMgrSink.h"
#include "ps/PSTypes.h"

namespace ps {

// Microphones and speakers, tests, voice print, idle devices, computer-audio
// share and permissions. Answers of 1 mean done or yes.
class IPSAudioDeviceMgr {
 public:
  virtual ~IPSAudioDeviceMgr() = default;
  virtual void AddSink(IPSAudioDeviceMgrSink* sink) = 0;
  virtual void RemoveSink(IPSAudioDeviceMgrSink* sink) = 0;

  virtual void GetMicList(std::vector<PSAudioDevice>& devices) = 0;
  virtual void GetSpeakerList(std::vector<PSAudioDevice>& devices) = 0;
  virtual std::int32_t GetMicDeviceCount() = 0;
  virtual Bsk::CStringT<char> GetWorkingMicName() = 0;
  virtual Bsk::CStringT<char> GetWorkingMicID() = 0;
  virtual Bsk::CStringT<char> GetWorkingSpkName() = 0;
  virtual Bsk::CStringT<char> GetWorkingSpkID() = 0;
  virtual Bsk::CStringT<char> GetSysDefMicName() = 0;
  virtual Bsk::CStringT<char> GetSysDefSpkName() = 0;
  virtual void GetVvHostMicInfo(PSScene scene, Bsk::CStringT<char>& hostID, Bsk::CStringT<char>& name) = 0;

  virtual int StartMicRecord(PSScene scene, std::int32_t dummy, std::int32_t silent) = 0;
  virtual int StopMicRecord(PSScene scene) = 0;
  virtual int StartRecordVoicePrint(PSScene scene) = 0;
  virtual int StopRecordVoicePrint(PSScene scene) = 0;
  virtual int PlayVoicePrint() = 0;
  virtual int IsVoicePrintDataExist(bool manual) = 0;
  virtual int DeletePersonalizedAudioSignature(bool manual, bool withoutRequest) = 0;
  // 1 when it started; its end reaches the sinks (OnPlayFileSeriallyStopped).
  virtual int StartPlayFileSerially(PSScene scene, std::int32_t soundType, std::int32_t loop, const char* filePath) = 0;
  virtual void StopPlayFileSerially(PSScene scene, std::int32_t soundType) = 0;

  virtual int StartMicForIdle(PSScene scene) = 0;
  virtual int StopMicForIdle(PSScene scene) = 0;
  virtual int StartSpkForIdle(PSScene scene) = 0;
  virtual int StopSpkForIdle(PSScene scene) = 0;
  virtual int StartComputerAudioShare(PSScene scene) = 0;
  virtual int StopComputerAudioShare(PSScene scene) = 0;
  virtual void NotifyShareAudioDriverInstalled(PSScene scene) = 0;
  virtual int IsAudioDeviceInstalled() = 0;
  virtual int IsSupportLoopbackSystemAudio() = 0;

  virtual void StartVoiceDurationTracking(PSScene scene) = 0;
  virtual void StopVoiceDurationTracking(PSScene scene, std::uint32_t* duration) = 0;
  virtual std::uint32_t QueryVoiceDuration(PSScene scene) = 0;

  virtual std::int32_t GetSystemAudioPermissionStatus() = 0;
  virtual std::int32_t GetMicrophonePermissionStatus() = 0;
  virtual void RequestSystemAudioPermission() = 0;
  virtual void RequestMicrophonePermission() = 0;
  virtual int ConfigureSystemAudioCapture(bool enable) = 0;
  // The recording of StartMicRecord, played back; its end reaches the sinks
  // (OnPlayRecordSeriallyStopped).
  virtual int StartPlayRecordSerially(PSScene scene, std::int32_t loop) = 0;
  virtual int StopPlayRecordSerially(PSScene scene) = 0;
  virtual int IsSoundChoiceSupported() = 0;
  virtual void ApplyEchoCancellation(bool enable) = 0;
  // The microphone's input channels: bit i of *excludedMask set means
  // channel i + 1 is left out; an empty id is the working microphone.
  // Answers the channel count.
  virtual std::int32_t GetInputChannels(std::uint32_t* excludedMask, const Bsk::CStringT<char>& deviceID) = 0;
  virtual int SetInputChannels(std::uint32_t excludedMask, const Bsk::CStringT<char>& deviceID) = 0;
};

}  // namespace ps
