#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

// An audio-only run of the wizard's test page over the settings service:
// every speaker tried, the microphone cut at its sixth second and played
// back, the microphone access answered, and the run ended with Yes.
TEST(VeltHostWizardTest, AnAudioRunThroughTheTestPage) {
  VeltHostRun run = runVeltHostScript(
      "wizard yes\n"
      "wizard env speaker Desk Speakers\n"
      "wizard start audio\n"
      "wizard level 4\n"
      "wizard no\n"
      "wizard no\n"
      "wizard access mic undetermined\n"
      "wizard yes\n"
      "wizard voice 1\n"
      "advance 6\n"
      "wizard state\n"
      "wizard access mic granted\n"
      "wizard yes\n");
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the first command finds no run
  const char* expected[] = {
      "> wizard yes\n  no test is running\n",
      "> wizard env speaker Desk Speakers\n  speaker: Desk Speakers\n",
      "  counter: LN_Testing_1/2_239942\n  environment:\n    onDeviceSettingChanged\n",
      "  popup:\n    * Same as System (Desk Speakers)\n      Built-in Speakers\n",
      "  litBars: 6\n",
      "  broadcast: LN_All_Speakers_Tested_239942\n  buttons:\n    LN_Join_by_Phone_239942\n"
      "    LN_Try_Again_196620\n    LN_Next_Test_239942\n",
      "  micLoop: {\"played\":1,\"recorded\":6,\"status\":2}\n",
      "> wizard access mic granted\n  answered 1 request\n  environment:\n    updateToolbarAudioButton\n"
      "    updateFitAudio\n",
      "    (the run finished)\n  inTesting: false\n",
      "  results:\n    camera NO \"\"\n    speaker NO \"Built-in Speakers\"\n    microphone YES \"Same as System\"\n",
  };
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}
