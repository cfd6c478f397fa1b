#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

// The host runs the test wizard for a test meeting over the settings
// service: the question whether to start video, the user's video turned on,
// the camera confirmed, every speaker tried, the microphone cut at its sixth
// second with its access answered, and End Test reporting to the meeting.
TEST(VeltHostWizardTest, AFullRunFromTheVideoQuestionToTheReport) {
  VeltHostRun run = runVeltHostScript(
      "wizard yes\n"
      "wizard env speaker Desk Speakers\n"
      "wizard env video 0\n"
      "wizard env meeting 1\n"
      "wizard start test-meeting\n"
      "wizard video on\n"
      "wizard click Yes\n"
      "wizard level 4\n"
      "wizard no\n"
      "wizard no\n"
      "wizard access mic undetermined\n"
      "wizard yes\n"
      "wizard voice 1\n"
      "advance 7.5\n"
      "wizard state\n"
      "wizard access mic granted\n"
      "wizard yes\n"
      "wizard click LN_End_Test_239942\n"
      "wizard start-audio\n"
      "wizard close\n");
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the first command finds no test page
  const char* expected[] = {
      "> wizard yes\n  no test page is shown\n",
      "  tab: AlertTab\n  window: shown at 100,100, \"LN_Start_Video_250352\"\n",
      "> wizard video on\n  environment:\n    isMyVideoTurnOn\n    unmuteMyVideo\n    addAudioTestFeatures\n"
      "    wizardWindowPositionForWindow:\n  tab: TestTab\n",
      "  popup:\n    * Same as System (Desk Speakers)\n      Built-in Speakers\n",
      "  litBars: 6\n",
      "  broadcast: LN_All_Speakers_Tested_239942\n  buttons:\n    LN_Join_by_Phone_239942\n"
      "    LN_Try_Again_196620\n    LN_Next_Test_239942\n",
      // Cut at the sixth tick and playing back; the service ends the playback 3 s in (real clock).
      "\"recorded\":6,\"status\":2}\n",
      "> wizard access mic granted\n  answered 1 request\n  environment:\n    updateToolbarAudioButton\n"
      "    updateFitAudio\n",
      "  tab: ResultTab\n  window: shown at 100,100, \"LN_Device_Not_Working_239942\"\n  rows:\n"
      "    Camera:: Built-in Camera [wizard_success, #268543 / #268543]\n"
      "    LN_Speaker_22574 Built-in Speakers [wizard_fail, #DE2828 / #FF5C5C]\n"
      "    Microphone: Same as System [wizard_success, #268543 / #23D959]\n",
      "> wizard click LN_End_Test_239942\n  environment:\n    updateOriginalSoundButton\n    releaseAudioTestFeatures\n"
      "  tab: ResultTab\n  window: hidden at 100,100",
      "  meeting:\n    SetEndTestIsTestMeeting 1\n    ReportTestResult 1:2 2:1 3:2\n",
      "> wizard close\n  environment:\n    updateOriginalSoundButton\n    releaseAudioTestFeatures\n",
  };
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}
