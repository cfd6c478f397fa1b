/*
 * Tests the voice-print dialog, whose state is 0 when idle, 1 while recording, 2 while analysing
 * and 3 after a success. Recording is started and stopped by the same button, the countdown runs
 * on the test's clock, and the result comes either from a service sink or as device status 26.
 * serviceCalls() returns the calls since the last look and clears them, so the order of the checks
 * matters.
 */
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSLevelIndicator.h"
#include "AppKit/NSWindow.h"
#include "AudioTestFixture.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "Starling/VLButton.h"
#include "Starling/VLSpeecher.h"
#include "ps/IPSAudioDeviceMgrSink.h"
#include "testing/Audio/VoicePrintDialogTestApi.h"

namespace {
using Calls = std::vector<std::string>;

class VoicePrintTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    ASSERT_NE(VLPSMgr::appMgrForScene(1)->ensurePSApp(), nullptr);
    // Adds one entry per close, so the length of closes also shows that the dialog did not close
    // twice.
    dialog->setDismissBlock([this](bool showResult) { closes.push_back(showResult); });
    window->contentView()->addSubview(dialog->view());
    window->orderFront();
  }
  // Appearing makes service calls of its own, which the first test checks. They are dropped here,
  // so that other tests count from their first action.
  void appear() {
    dialog->viewWillAppear();
    ps_controls::clearEvents();
  }
  // The voice-print and microphone calls made on the service since the last look.
  Calls serviceCalls() {
    Calls out;
    // rfind at position 0 is a prefix test, so an event keeps its arguments, as in "StopMicRecord
    // 1". No name here is the start of another, so an event is added at most once.
    for (auto& e : ps_controls::events())
      for (const char* name :
           {"StartMicRecord", "StopMicRecord", "StartRecordVoicePrint", "StopRecordVoicePrint", "PlayVoicePrint"})
        if (e.rfind(name, 0) == 0) out.push_back(e);
    ps_controls::clearEvents();
    return out;
  }
  // Raises the analysis result through the sink, then runs the queue, where the dialog handles it.
  void verdict(bool ok) {
    ps_controls::fireSinks<ps::IPSAudioDeviceMgrSink>(
        [ok](ps::IPSAudioDeviceMgrSink& s) { s.OnManualSpkEmbStatusChanged(ok ? 1 : 0); });
    env.runUntilIdle();
  }
  velt_testing::VoicePrintDialogTestApi api() const { return velt_testing::VoicePrintDialogTestApi(dialog); }
  // An empty result means that no tip is showing.
  std::string tipTitle() {
    auto tip = api().tip();
    return tip ? tip->title : "";
  }

  std::shared_ptr<VLVoicePrintViewController> dialog = VLVoicePrintViewController::create();
  std::shared_ptr<NSWindow> window = NSWindow::make(NSMakeRect(0, 0, 600, 600), 0);
  std::vector<bool> closes;
};
}  // namespace

TEST_F(VoicePrintTest, ARecordingLeftToRunCountsDownThenAnalysesAndASuccessCloses) {
  EXPECT_EQ(dialog->view()->frame(), NSMakeRect(0, 0, 474, 504));
  // Calls viewWillAppear directly, because appear() would clear the very calls checked next.
  dialog->viewWillAppear();
  EXPECT_EQ(serviceCalls(), (Calls{"StopMicRecord 1", "StopRecordVoicePrint 1", "StartMicRecord 1 1 1"}));
  api().record();
  // Both kinds of recording are stopped before either is started, so one never runs on into the
  // other.
  EXPECT_EQ(serviceCalls(), (Calls{"StopMicRecord 1", "StopRecordVoicePrint 1", "StartRecordVoicePrint 1"}));
  EXPECT_EQ(dialog->voicePrintState(), 1u);
  EXPECT_EQ(dialog->recordBtn()->title(), "Stop Recording");
  EXPECT_EQ(dialog->recordBtn()->colorStyle(), 3);
  // The title shows 60 minus the elapsed seconds: 59 after one second and 1 after 59. The sixtieth
  // second ends the recording, and the title before the first tick has no number.
  env.fastForwardBySeconds(1);
  EXPECT_EQ(dialog->recordBtn()->title(), "LN_Stop_Recording_CountDown_59_631613");
  env.fastForwardBySeconds(58);
  EXPECT_EQ(dialog->recordBtn()->title(), "LN_Stop_Recording_CountDown_1_631613");
  env.fastForwardBySeconds(1);
  // The recording is stopped before PlayVoicePrint asks for the analysis. After that the
  // microphone is started again, as it was when the dialog appeared.
  EXPECT_EQ(serviceCalls(), (Calls{"StopMicRecord 1", "StopRecordVoicePrint 1", "PlayVoicePrint", "StopMicRecord 1",
                                   "StopRecordVoicePrint 1", "StartMicRecord 1 1 1"}));
  EXPECT_EQ(dialog->state(), 2u);
  EXPECT_EQ(dialog->recordBtn()->title(), "LN_Start_Recording_608899");
  EXPECT_EQ(tipTitle(), "LN_Voice_Print_Record_Analyse_631613");
  // A countdown still running would change the title during these seconds.
  env.fastForwardBySeconds(5);  // the countdown is over
  EXPECT_EQ(dialog->recordBtn()->title(), "LN_Start_Recording_608899");
  verdict(true);
  EXPECT_EQ(dialog->voicePrintState(), 3u);
  EXPECT_EQ(closes, std::vector<bool>{true});
}

TEST_F(VoicePrintTest, FailuresShowTheErrorTipAndLeaveTheDialogReady) {
  struct Case {
    const char* failing;  // the service call that fails, or none
    bool verdictFails;
  };
  for (const Case& c : {Case{"StartRecordVoicePrint", false}, Case{"PlayVoicePrint", false}, Case{nullptr, true}}) {
    SCOPED_TRACE(c.failing ? c.failing : "verdict");
    // Answers stay set between passes, so both are put back to success before the failing one is
    // chosen.
    ps_controls::setAnswer("StartRecordVoicePrint", 1);
    ps_controls::setAnswer("PlayVoicePrint", 1);
    if (c.failing) ps_controls::setAnswer(c.failing, 0);
    appear();
    VLSpeecher::resetForTesting();
    api().record();
    // The second press stops a recording to start the analysis. If the start failed there is
    // nothing to stop, and pressing would begin a new attempt.
    if (dialog->isRecording()) api().record();
    if (c.verdictFails) verdict(false);
    EXPECT_EQ(tipTitle(), "LN_New_Voiceprint_Needed_631613");
    EXPECT_EQ(dialog->state(), 0u);
    auto spoken = VLSpeecher::spokenStringsForTesting();
    EXPECT_NE(std::find(spoken.begin(), spoken.end(), "LN_New_Voiceprint_Needed_631613, LN_Voiceprint_Failed_631613"),
              spoken.end());
    // The next Start removes the tip.
    ps_controls::setAnswer("StartRecordVoicePrint", 1);
    // The start was allowed again just above, so this press begins a real recording and the old
    // tip must go.
    api().record();
    EXPECT_EQ(tipTitle(), "");
    // The next pass uses the same dialog, so the recording just started has to end here.
    dialog->cancelAndClose();
  }
}

TEST_F(VoicePrintTest, AResultOutsideTheAnalysisChangesNothingButTheButton) {
  appear();
  verdict(true);  // idle
  EXPECT_EQ(dialog->state(), 0u);
  api().record();
  // Status 26 is the second route for the result, with 1 for success and 0 for failure. While
  // recording it must not change the state.
  app_controls::postDeviceStatus(26, 1, 0);  // while recording
  env.runUntilIdle();
  EXPECT_EQ(dialog->voicePrintState(), 1u);
  api().record();  // stop: analysing
  api().record();  // a new recording while the analysis is pending
  // This result belongs to the earlier recording. Since a new one is running, the state stays 1
  // and the dialog stays open.
  verdict(true);
  EXPECT_EQ(dialog->voicePrintState(), 1u);
  EXPECT_TRUE(closes.empty());
  api().record();
  // The same parameter under a neighbouring code, which shows that the code itself is checked.
  app_controls::postDeviceStatus(25, 1, 0);  // not the result
  env.runUntilIdle();
  EXPECT_EQ(dialog->state(), 2u);
  app_controls::postDeviceStatus(26, 0, 0);  // a failure
  env.runUntilIdle();
  EXPECT_EQ(tipTitle(), "LN_New_Voiceprint_Needed_631613");
}

TEST_F(VoicePrintTest, ClosingWhileRecordingAnalysesNothingAndEventsAfterCloseDoNothing) {
  appear();
  api().record();
  dialog->onCancel();
  EXPECT_EQ(closes, std::vector<bool>{true});
  // There is no PlayVoicePrint after the stops, so the cut-off recording is not sent for analysis.
  // The dismiss block still gets true.
  EXPECT_EQ(serviceCalls(), (Calls{"StopMicRecord 1", "StopRecordVoicePrint 1", "StartRecordVoicePrint 1",
                                   "StopMicRecord 1", "StopRecordVoicePrint 1"}));
  dialog->viewWillDisappear();
  // 61 seconds outlast the whole countdown. A timer that survived the close would show up below as
  // a PlayVoicePrint.
  env.fastForwardBySeconds(61);
  EXPECT_EQ(serviceCalls(), (Calls{"StopMicRecord 1", "StopRecordVoicePrint 1"}));
  verdict(true);
  EXPECT_EQ(closes.size(), 1u);
}

TEST_F(VoicePrintTest, LevelsMoveTheMeterUnscaledAndAMicrophoneChangeRestartsTheRecording) {
  appear();
  ps_controls::fireSinks<ps::IPSAudioDeviceMgrSink>(
      [](ps::IPSAudioDeviceMgrSink& s) { s.OnAudioLevelChange(7, 0, 1); });
  env.runUntilIdle();
  EXPECT_EQ(dialog->microphoneIndeicator()->intValue(), 7);
  EXPECT_TRUE(env.logContains("volume = 7"));
  api().record();
  env.fastForwardBySeconds(10);
  // Drops the calls made so far, so that the next check sees only the restart.
  serviceCalls();
  ps_controls::changeDefaultAudioDevice(true, "mic-array", 1);
  // The change is raised on the service thread and handled on the main queue, so the two are run
  // dry in that order.
  ps_controls::drainServiceThread();
  env.runUntilIdle();
  EXPECT_EQ(serviceCalls(), (Calls{"StopMicRecord 1", "StopRecordVoicePrint 1", "StartRecordVoicePrint 1"}));
  EXPECT_EQ(dialog->recordBtn()->title(), "Stop Recording");  // a fresh countdown
  env.fastForwardBySeconds(1);
  // The old countdown would read 49 here, after 11 seconds. 59 proves that it began again from 60.
  EXPECT_EQ(dialog->recordBtn()->title(), "LN_Stop_Recording_CountDown_59_631613");
}
