#pragma once

#include <cstdint>
#include <vector>

#include "Egret/BskDeviceInfo.h"
#include "Plover/CStringT.h"

// The part of the meeting's audio interface that chooses the test sound.
class IBskAudioSoundAPI {
 public:
  virtual ~IBskAudioSoundAPI() = default;
  virtual int IsSoundChoiceSupported() = 0;
};

// The meeting's audio interface. Strings are UTF-8; 1 means success.
class IBskAudioAPI : public IBskAudioSoundAPI {
 public:
  virtual void GetMicList(std::vector<BskDeviceInfo*>& devices) = 0;
  virtual void GetSpeakerList(std::vector<BskDeviceInfo*>& devices) = 0;
  // An empty id selects the system's default device.
  virtual int SelectMic(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) = 0;
  virtual int SelectSpeaker(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) = 0;
  // Non-zero: the device follows the system's default; *mandatory (may be null) may be filled.
  virtual int IsMicUseSystemDefault(bool* mandatory) = 0;
  virtual int IsSpeakerUseSystemDefault(bool* mandatory) = 0;
  // Writes the sound's handle; 1 when it started.
  virtual int PlayTestSound(const Bsk::CStringT<char>& speakerID, std::uint32_t* handle, bool option, float volume) = 0;
  virtual int IsSoundChoiceOn() = 0;
  virtual void StopSound(std::uint32_t handle) = 0;
  virtual void SetRecordingSwitch(std::int32_t value) = 0;
  virtual int StartRecording(const Bsk::CStringT<char>& micID, std::int32_t flag) = 0;
  virtual void StopRecording() = 0;
  virtual int PlayRecording(std::uint32_t* handle) = 0;
  // Microphone modes 1 to 4.
  virtual void SetMicMode(std::int32_t mode) = 0;
  virtual std::int32_t GetMicMode() = 0;
  virtual void SetBgNoiseSuppress(std::int32_t level) = 0;
  virtual int DeletePersonalizedAudioSignature(bool manual, std::int32_t flag) = 0;
  virtual int IsVoicePrintDataExist(std::int32_t kind) = 0;
  virtual int IsFTUPersonalizedVoiceIsolation() = 0;
  // Non-zero while the headset's or the earbuds' controls drive the meeting.
  virtual int IsHeadsetControlEnabled(bool* mandatory) = 0;
  virtual int IsEarbudsControlEnabled(bool* mandatory) = 0;
};
