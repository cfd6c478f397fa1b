#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

// My Account as the host and the user work it: the smart-recognition flags,
// the page's tree, the badge, the three buttons, the coach-mark timer, both
// contact changes, picture editing at login, and the row the SDK host hides.
TEST(VeltHostAccountTest, FlagsButtonsHostEventsAndTheRow) {
  VeltHostRun run = runVeltHostScript(afterStartUp(
      "account web-service yes\n"
      "sr-fact isSmartRecognitionEnable yes\n"
      "sr-fact isAudioSmartRecognitionEnable yes\n"
      "sr-fact isVHSNTEnrollmentForVoiceEnabled yes\n"
      "sr-fact isVHSNTForVoiceEnabled yes\n"
      "sr-flags\n"
      "show 14\n"
      "tree\n"
      "my-account\n"
      "click viewMyProfileButton\n"
      "click updateAccountButton\n"
      "click accountAdvanceFeatureButton\n"
      "coach-mark-timer SomeOtherToast\n"
      "coach-mark-timer SmartRecognitionToast\n"
      "account presence 3\n"
      "contact-changed self\n"
      "contact-changed list\n"
      "account change-picture yes\n"
      "account import-photos no\n"
      "login\n"
      "my-account\n"
      "logout\n"
      "sdk-memory 19 yes\n"
      "tabs\n"
      "sr-fact isNoSuchFlag yes\n"));
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the last line names no flag
  const char* expected[] = {
      "  isSmartRecognitionEnable: yes\n",
      "  showVoiceBanner: yes\n  showVideoBaner: no\n  coachMarkTip: \"LN_Use_Exit_Voice_Desc_740471\"\n"
      "  isCoachMarkAvailable: no\n",
      "page=\"LN_VUIST_My_Account_819462\"\n        NSImageView (0, 0, 0, 0) hidden\n"
      "        PVLButton (0, 0, 126, 24) title=\"Update to PRO\"",
      "> my-account\n  tab: registered, visible, trail 1\n  edit picture: allowed\n",
      "  page: appeared yes\n",
      "    targets: audio status 2, meeting 3, messenger 1, sink 2; device-list observers 0\n",
      "> click accountAdvanceFeatureButton\n  host: profile pages 1, upgrades 1, advanced features 1,",
      "  tracked: 114 115 116\n",
      "> coach-mark-timer SomeOtherToast\n  coach-mark timers posted: 0\n",
      "> coach-mark-timer SmartRecognitionToast\n  coach-mark timers posted: 1\n",
      "> contact-changed self\n  bus fromPT: meeting/join-meeting/myself-buddy-update\n"
      "  host: profile pages 1, upgrades 1, advanced features 1, session refreshes 0, home avatar 1, buddy updates 1,",
      "> contact-changed list\n  host: profile pages 1, upgrades 1, advanced features 1, session refreshes 0, home avatar 2, "
      "buddy updates 1,",
      "IsChangePictureEnabled: 1, IsImportPhotosFromDeviceEnable: 0",
      "  edit picture: disabled\n",
      "  1300  tab 14  LN_VUIST_My_Account_819462  (hidden)\n",
      "  no smart-recognition fact isNoSuchFlag\n",
  };
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}
