/*
 * Runs the Settings window's audio and device commands through velt-host and compares the output
 * with fragments in a set order. Each test wraps its commands in afterStartUp and reads back the
 * service calls, dialog states and listener notifications they print. A failed command does not
 * end a run, so a script can close on a refused command or carry one in the middle. That is why
 * the clean-exit flag is expected false here, while the ordered fragments show which command was
 * refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {
// The first test's script and its expected text use mic-b, cam-b and spk-a by these ids, so a
// rename here has to be made there too. The 2 channels of spk-a come back in the device listing.
const char* kCatalogue = R"({
  "cameras": [{"id": "cam-a", "name": "Camera A"}, {"id": "cam-b", "name": "Camera B"}],
  "microphones": [{"id": "mic-a", "name": "Mic A", "channels": 1}, {"id": "mic-b", "name": "Mic B", "channels": 4}],
  "speakers": [{"id": "spk-a", "name": "Speaker A", "channels": 2}]
})";
}  // namespace

// The Audio page opened at its deep link, its panel and state, the host's and
// the service's device reports and who hears them, and a switch by another
// module, over a catalogue of the test's own.
TEST(VeltHostDeviceTest, AudioPageDeviceReportsAndSwitching) {
  // The two ps-default mic lines differ only in the trailing 2: with it the calling module hears
  // nothing, without it the module gets onAudioDeviceUpdated. The switch command takes the rest of
  // its line as the name, so "Speaker A" can hold a space.
  VeltHostRun run = runVeltHostScript(afterStartUp("show 4 audiomicrophonemodes\n"
                                                   "state audio\n"
                                                   "panel\n"
                                                   "device-event 3 5 0\n"
                                                   "device-event 1 0 0\n"
                                                   "ps-default mic mic-b 2\n"
                                                   "ps-default mic mic-b\n"
                                                   "ps-default camera cam-b\n"
                                                   "switch speaker spk-a Speaker A\n"
                                                   "close\n"
                                                   "state audio\n"
                                                   "switch phone x y\n"),
                                      {{"VELT_DEVICE_CATALOGUE", kCatalogue}});
  SCOPED_TRACE(run.output);
  // False says only that some command failed; the closing fragment, "no such device kind", pins it
  // to the switch of a phone.
  EXPECT_FALSE(run.exitedCleanly);  // the last command fails
  // Order carries meaning, since "> state audio" is printed twice: with the page open no audio
  // feature is listed, and after close the second print lists the releases of 13 and 22. An empty
  // list prints as "nothing", so a listener's silence is checked as firmly as a call.
  expectInOrder(
      run.output,
      {"> state audio\n  data model:\n    OnActive\n    InitOnce\n"
       // The controller's page cycle: the meeting state, the tip, the lists.
       "    SetIsInMeeting 0\n    SetHideVoiceIsolationTip 1\n    RefreshAudioSettingUI\n"
       "    StartStateObserver\n    OnSelect\n    InitSpks\n    InitMics\n    SetAdvancedMode 0\n"
       "  last scroll: audio.scrollView to AudioMicrophoneModesGroup\n  audio features: nothing\n",
       "> panel\n  SettingPanelAudio\n", "    personalizedVoiceIsolation (choice, event 65)\n",
       "> device-event 3 5 0\n  calling module: nothing\n  camera listeners:\n"
       "    notification kNoti_Device_cam {\"kParam_Device_Info_Ret\":5}\n    onCameraStatusChanged 5\n",
       "deviceCmd:3 param:5 handle:0", "> device-event 1 0 0\n  calling module: nothing\n  camera listeners: nothing\n",
       "deviceCmd:1 param:0 handle:0", "> ps-default mic mic-b 2\n  calling module: nothing\n",
       "> ps-default mic mic-b\n  calling module:\n    onAudioDeviceUpdated\n  camera listeners: nothing\n"
       "  echo cancellation: off\n",
       "> ps-default camera cam-b\n  calling module: nothing\n  camera listeners:\n"
       "    notification kNoti_Selected_Camera_Changed\n    onCameraSelectedChanged\n",
       "> switch speaker spk-a Speaker A\n  switched: \"speaker\"\n",
       "    spk-a \"Speaker A\" channels 2 [service] [meeting]\n    service default: spk-a\n",
       "deviceId:spk-a, deviceName:Speaker A, result = 1", "> state audio\n",
       "  audio features:\n    release 13\n    release 22\n", "> switch phone x y\n  no such device kind\n"});
}

// The input-channel dialog as the Audio page shows it: the stored mask's
// ticks, a change, the banner, Save's mask read back on the next opening.
TEST(VeltHostDeviceTest, InputChannelDialogSavesTheTickedChannels) {
  // The 4 in mic-channels decides how many rows the dialog has, although the catalogue gives mic-b
  // 1 channel. The 5 is the stored mask, read with channel 1 as the highest of the four bits: 5 is
  // 0101, so channels 2 and 4 start ticked and the counter says 2/4. The argument of tick counts
  // from 1.
  VeltHostRun run = runVeltHostScript(
      afterStartUp("show 4\n"
                   "mic-channels mic-b 4 5\n"
                   "click inputChannels\ndialog\n"
                   "select-all\nselect-all\n"
                   "tick 3\n"
                   "save\n"
                   "click inputChannels\ndialog\n"
                   "cancel\n"
                   "dialog\n"),
      {{"VELT_DEVICE_CATALOGUE", R"({"microphones": [{"id": "mic-b", "name": "Mic B", "channels": 1}]})"}});
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // no dialog is left to print
  // Save is disabled both on the untouched 2/4 selection and at 0/4. The first select-all fills
  // the selection and turns its button into a clear, so the second empties it. The dialog opened
  // after Save must show channel 3 alone, which proves the new mask was stored and not just
  // displayed.
  expectInOrder(run.output, {"> click inputChannels\n", "  dialog: input channels on the Settings window\n",
                             "> dialog\n  LN_Audio_Select_Audio_Input_Channels_For_Device_397112 mic-b\n"
                             "    [ ] LN_Audio_Channel_1_397112\n    [x] LN_Audio_Channel_2_397112\n"
                             "    [ ] LN_Audio_Channel_3_397112\n    [x] LN_Audio_Channel_4_397112\n"
                             "  counter: 2/4\n  select all: Select All\n  save: disabled\n  banner: hidden\n",
                             "  counter: 4/4\n  select all: LN_Audio_Clear_Selection_397112\n  save: enabled\n",
                             "  counter: 0/4\n  select all: Select All\n  save: disabled\n"
                             "  banner: LN_Audio_At_Least_One_Channel_Use_397112 mic-b\n",
                             "> tick 3\n", "  counter: 1/4\n", "  banner: hidden\n", "> save\n  dialog closed\n",
                             "> click inputChannels\n",
                             "> dialog\n  LN_Audio_Select_Audio_Input_Channels_For_Device_397112 mic-b\n"
                             "    [ ] LN_Audio_Channel_1_397112\n    [ ] LN_Audio_Channel_2_397112\n"
                             "    [x] LN_Audio_Channel_3_397112\n    [ ] LN_Audio_Channel_4_397112\n",
                             "> cancel\n  dialog closed\n", "> dialog\n  no dialog is shown\n"});
}

// The voice-print dialog on the virtual clock: the level meter, a recording
// counting down, the analysis, a failed verdict's tip, a recording that runs
// its minute out, Cancel closing the dialog; then another try that succeeds.
TEST(VeltHostDeviceTest, VoicePrintDialogRecordsAndTakesTheVerdict) {
  // The virtual clock is chosen ahead of the start-up commands, so advance moves the countdown
  // without real waiting. The first record press starts and the second stops, taking the state
  // from 0 to 1 to 2. The third has no partner, because advance 60 ends that recording instead.
  VeltHostRun run = runVeltHostScript("clock virtual\n" + afterStartUp("show 4\n"
                                                                       "click recordVoicePrint\ndialog\n"
                                                                       "level 7\n"
                                                                       "record\n"
                                                                       "advance 2\ndialog\n"
                                                                       "record\n"
                                                                       "verdict no\n"
                                                                       "record\n"
                                                                       "advance 60\ndialog\n"
                                                                       "cancel\ndialog\n"
                                                                       "click recordVoicePrint\n"
                                                                       "record\nrecord\n"
                                                                       "verdict yes\n"));
  SCOPED_TRACE(run.output);
  // The refused dialog command sits in the middle, and the later "> verdict yes" fragment shows
  // that the script carries on after it.
  EXPECT_FALSE(run.exitedCleanly);  // no dialog is left to print after Cancel
  // Opening the dialog makes both stop calls before StartMicRecord. The label has no seconds right
  // after record; 2 seconds later it shows 58, which is 60 less 2. A failed verdict returns to
  // state 0 with the dialog still open for another try, whereas a good one closes it.
  expectInOrder(
      run.output,
      {"> click recordVoicePrint\n", "  dialog: voice print on the Settings window\n",
       "> dialog\n  state: 0\n  record: LN_Start_Recording_608899\n  tip: none\n  meter: 0\n"
       "  service calls:\n    StopMicRecord 1\n    StopRecordVoicePrint 1\n    StartMicRecord 1 1 1\n",
       "> level 7\n", "  meter: 7\n", "> record\n  state: 1\n  record: Stop Recording\n",
       "    StartRecordVoicePrint 1\n", "> dialog\n  state: 1\n  record: LN_Stop_Recording_CountDown_58_631613\n",
       "> record\n  state: 2\n  record: LN_Start_Recording_608899\n"
       "  tip: LN_Voice_Print_Record_Analyse_631613 / LN_Voice_Print_Record_Analyse_Info_631613\n",
       "    PlayVoicePrint\n",
       "> verdict no\n  state: 0\n  record: LN_Start_Recording_608899\n"
       "  tip: LN_New_Voiceprint_Needed_631613 / LN_Voiceprint_Failed_631613\n",
       // The minute runs out: the recording goes to its analysis by itself.
       "> advance 60\n", "> dialog\n  state: 2\n", "    PlayVoicePrint\n", "> cancel\n  dialog closed\n",
       "> dialog\n  no dialog is shown\n", "> verdict yes\n  dialog closed\n"});
}

// The Audio page's controller as its user and host drive it: the personal-
// voice disclaimer answered with Escape and then OK, the component prompt of
// high suppression, the host's call-status and policy events, the channel
// dialog from a meeting's page, and a deletion prompt.
TEST(VeltHostAudioTest, TheControllerShowsWhatEachControlDid) {
  // With agreed=0 the first click opens the disclaimer. Escape must not count as consent: the
  // second click has to bring the alert back, or alert-click OK would have nothing to press.
  // Component 6 is made missing before the high suppression click, so that click meets the
  // download prompt.
  VeltHostRun run =
      runVeltHostScript(afterStartUp("show 4\n"
                                     "audio-flags unified=1 ftu=1 agreed=0\n"
                                     "click personalizedVoiceIsolation\n"
                                     "alert\n"
                                     "alert-escape\n"
                                     "click personalizedVoiceIsolation\n"
                                     "alert-click OK\n"
                                     "component 6 missing\n"
                                     "click suppressBackgroundNoiseHigh\n"
                                     "download-panel-state 13\n"
                                     "call-status 0\n"
                                     "audio-policy 421\n"
                                     "click inputChannels from-meeting\n"
                                     "click deleteAutoVoicePrint\n"
                                     "alert-click LN_Delete_Voiceprint_631613\n"
                                     "alert-escape\n"));
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // no alert is left for the last Escape
  // The word from-meeting puts the channel dialog on the floating panel; without it the same
  // click, in the channel test, uses the Settings window. DeletePersonalizedAudioSignature is
  // expected under the alert's button, not under the click that opened the alert.
  expectInOrder(
      run.output,
      {"> audio-flags unified=1 ftu=1 agreed=0\n  disclaimerAgreed: false\n  firstTimeUse: true\n",
       "> click personalizedVoiceIsolation\n  data model:\n    RefreshAudioProfileUI\n  dialog: none\n"
       "  alert: LN_PSE_Auto_Record_840003\n",
       "> alert\n  message: LN_PSE_Auto_Record_840003 (bold 16 pt, vlPriTextColor)\n"
       "  information: LN_PSE_Enable_Disclaimer_631613 (16 pt, vlSecTextColor)\n  [OK]\n  [Cancel]\n"
       "  on the Settings window\n",
       "> alert-escape\n  dialog: none\n",
       "> alert-click OK\n  data model:\n    RefreshAudioProfileUI\n  settings service:\n"
       "    SetNoiseSuppressMode 1 4\n  calling module and headset:\n    onAudioDeviceUpdated\n",
       "> component 6 missing\n  component 6: missing\n", "> click suppressBackgroundNoiseHigh\n  dialog: none\n",
       "information \"LN_SettingsSuppressBackgroundDownloadTip_167323\"",
       "> call-status 0\n  data model:\n    SetIsInMeeting 0\n    RefreshAudioProfileUI\n",
       "> audio-policy 421\n  dialog: none\n",
       "> click inputChannels from-meeting\n  dialog: input channels on the floating panel\n",
       "> click deleteAutoVoicePrint\n", "  alert: LN_Delete_audio_Signature_631613\n",
       "> alert-click LN_Delete_Voiceprint_631613\n  data model:\n    RefreshAudioProfileUI\n"
       "  settings service:\n    DeletePersonalizedAudioSignature 0 1\n",
       "> alert-escape\n  no alert is shown\n"});
}

// The unmute-privacy dialog as its user works it: the hover, a removal of
// the current meeting's host with audio joined (confirmed after an Escape),
// Return removing the last host, and Cancel.
TEST(VeltHostDeviceTest, UnmutePrivacyDialogRemovesHostsWithAConfirmationForTheCurrentOne) {
  // Rows count from 0 here, so unmute-hover 1 is Bo and unmute-select 0 is Ann. Ann is h1, the
  // active host, and audio is joined, so removing her raises the alert. Escape leaves her in the
  // list, which lets the second unmute-remove ask again. Bo, not the active host, goes without a
  // confirmation.
  VeltHostRun run =
      runVeltHostScript(afterStartUp("unmute-hosts h1:Ann h2:Bo\n"
                                     "active-host h1\n"
                                     "unmute-open\n"
                                     "audio-joined yes\n"
                                     "unmute-hover 1\n"
                                     "unmute-select 0\n"
                                     "unmute-remove\n"
                                     "alert\n"
                                     "alert-escape\n"
                                     "unmute-remove\n"
                                     "alert-click LN_Rejoin_169862\n"
                                     "unmute\n"
                                     "key return\n"
                                     "unmute\n"
                                     "unmute-cancel\n"
                                     "unmute\n"));
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // no dialog is left to print
  // Hovering alone leaves remove disabled; selecting a row enables it. Once Ann is gone the
  // selection passes to Bo without a new unmute-select, and the hover row falls back to -1,
  // meaning none. The return key acts on that passed-on selection, and an empty list disables
  // remove again.
  expectInOrder(run.output, {"> unmute-hover 1\n    h1 Ann\n    h2 Bo (hover)\n  remove: disabled\n  hover row: 1\n",
                             "> unmute-select 0\n  * h1 Ann\n    h2 Bo (hover)\n  remove: enabled\n",
                             "> alert\n  message: LN_Remove_Permission_Confirm_169862 (bold 20 pt, vlPriTextColor)\n"
                             "  [LN_Rejoin_169862]\n  [Cancel]\n  on the Settings window's dialog\n",
                             "> unmute\n  * h2 Bo\n  remove: enabled\n  hover row: -1\n",
                             "> unmute\n  No one\n  remove: disabled\n", "> unmute-cancel\n  dialog closed\n",
                             "> unmute\n  no unmute-privacy dialog is shown\n"});
}
