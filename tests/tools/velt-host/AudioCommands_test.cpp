#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tools/velt-host/VeltHostScripts.h"

// The Audio page's devices as a user works them through the settings
// service: the lists, a pick, a device plugged and unplugged (each printing
// the broadcasts the page hears), and noise suppression read back.
TEST(VeltHostAudioTest, DevicesAndNoiseSuppressionThroughTheService) {
  VeltHostRun run = runVeltHostScript(
      "mics\n"
      "plug-mic usb USB Headset\n"
      "pick-mic usb\n"
      "mics\n"
      "unplug-mic usb\n"
      "pick-mic same\n"
      "speakers\n"
      "noise 3\n"
      "noise 9\n"
      "pick-mic gone\n"
      "unplug-mic gone\n");
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the last two commands fail
  const char* expected[] = {
      "> mics\n  * LN_Same_as_System_421409\n    Built-in Microphone [built-in-mic]\n",
      "> plug-mic usb USB Headset\n  defaultMicDeviceNotExisted: false\n"
      "  heard: [\"psMicDeviceAdded usb\",\"psMicDeviceChanged\"]\n",
      // The pick is written for the page's scene; the selection is read back
      // from the clips scene, which has none.
      "> pick-mic usb\n  picked: \"USB Headset\"\n  defaultMicDeviceNotExisted: false\n"
      "  heard: [\"psMicDeviceChanged\"]\n  microphone: null\n",
      "> mics\n    LN_Same_as_System_421409\n    Built-in Microphone [built-in-mic]\n    USB Headset [usb]\n",
      // The clips scene follows the system, so the removal is no loss of the selected device.
      "> unplug-mic usb\n  defaultMicDeviceNotExisted: false\n  heard: [\"psMicDeviceChanged\"]\n",
      "> pick-mic same\n  picked: \"LN_Same_as_System_421409\"\n",
      "> speakers\n    Built-in Speakers [built-in-speaker]\n",
      "> noise 3\n  noiseSuppressMode: 3\n  defaultMicDeviceNotExisted: false\n  heard: [\"psOriginalSoundChanged\"]\n",
      "> noise 9\n  noiseSuppressMode: 0\n",
      "> pick-mic gone\n  no such microphone\n",
      "> unplug-mic gone\n  no such microphone\n",
  };
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

// The host installs the audio driver into velt-host's own system root: the
// steps and their codes, the files now in the audio plug-ins folder, and the
// state the host can ask for; a declined prompt changes nothing.
TEST(VeltHostAudioTest, TheAudioDriverInstallsIntoTheSystemRoot) {
  ScratchFolder cache("velt-host-cache");
  ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
  VeltHostRun run = runVeltHostScript(
      "audio-driver status\n"
      "audio-driver install\n"
      "audio-driver status\n"
      "audio-driver decline\n");
  ::unsetenv("XDG_CACHE_HOME");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  for (const char* block : {
           "> audio-driver status\n  installed: no\n  running: no\n  justKilled: no\n",
           "  step: \"/bin/mkdir\" \"-m\" \"700\" \"ROOT/tmp/VeltAudioDevice.",
           "  step: \"/bin/mkdir\" \"-m\" \"755\" \"ROOT/Library/Audio/Plug-Ins/HAL\" -> 0\n",
           "  result: 0\n  audio plug-ins folder:\n    VeltAudioDevice.driver\n",
           "> audio-driver status\n  installed: yes\n",
           "> audio-driver decline\n  result: 2\n  audio plug-ins folder:\n    VeltAudioDevice.driver\n",
       })
    EXPECT_NE(run.output.find(block), std::string::npos) << block;
}
