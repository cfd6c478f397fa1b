#pragma once

// The Audio page's devices and noise suppression through the settings
// service, as its user picks them; a switch by another module; the page's
// input-channel and voice-print dialogs; and what a scene-1 listener and the
// camera listeners heard.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Audio/AudioRecords.h"
#include "testing/Result.h"

enum class VeltHostAudioDeviceKind { Microphone, Speaker };
enum class VeltHostChannelsAction { Tick, SelectAll, Save, Cancel, Tab, ShiftTab };

class IVeltHostAudioHooks : public VeltHostHookArea {
 public:
  // Same as System first for microphones, the selected one marked.
  virtual std::vector<velt_testing::AudioDevice> microphones() = 0;
  virtual std::vector<velt_testing::AudioDevice> speakers() = 0;
  // The picked device's name; an empty id picks Same as System.
  virtual velt_testing::Result<std::string> pickMicrophone(const std::string& id) = 0;
  virtual velt_testing::Result<std::string> pickSpeaker(const std::string& id) = 0;
  // Through the router, as another module switches.
  virtual velt_testing::Result<> switchDevice(VeltHostAudioDeviceKind kind, const std::string& id,
                                              const std::string& name) = 0;
  virtual velt_testing::AudioSelections selections() = 0;

  virtual velt_testing::Result<velt_testing::AudioDialogState> channelsDialog() = 0;
  // `row` from 1, for Tick. Cancel presses the voice-print dialog's while it shows.
  virtual velt_testing::Result<> actOnChannels(VeltHostChannelsAction action, long row) = 0;
  // The voice-print dialog's record button.
  virtual velt_testing::Result<> record() = 0;

  virtual velt_testing::AudioHeard heard() = 0;
  virtual std::vector<std::string> cameraHeard() = 0;
  // The service set up in both scenes, as their settings pages would; the camera listeners' record cleared.
  virtual void listen() = 0;

  virtual std::int32_t noiseSuppression() = 0;
  // The mode read back.
  virtual std::int32_t setNoiseSuppression(std::int32_t mode) = 0;
};
