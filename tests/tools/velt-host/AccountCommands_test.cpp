/*
 * Runs scripts of velt-host commands against the account page and looks for expected pieces in the
 * text the program prints. Both cases put their commands after afterStartUp's start, print state
 * between the actions with commands such as my-account, and compare once the run is over. State
 * builds up within a script, so the order of its commands matters. The second case also works with
 * files in a scratch folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageIO/ImageIO.h"
#include "tools/velt-host/VeltHostScripts.h"

// My Account as the host and the user work it: the smart-recognition flags,
// the page's tree, the badge, the three buttons, the coach-mark timer, both
// contact changes, picture editing at login, and the row the SDK host hides.
TEST(VeltHostAccountTest, FlagsButtonsHostEventsAndTheRow) {
  // Facts are set before sr-flags prints them. The host's counters run on through the script: the
  // three button clicks bring the first three to 1, contact-changed self brings home avatar and
  // buddy updates to 1, and contact-changed list raises home avatar to 2 but leaves buddy updates
  // at 1. The picture settings are given before login, and the second my-account then shows
  // editing as disabled.
  VeltHostRun run =
      runVeltHostScript(afterStartUp("account web-service yes\n"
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
  // Pieces that begin with a command's echo tie the answer to the action that caused it:
  // SomeOtherToast must leave the timers at 0 and SmartRecognitionToast bring them to 1. Where a
  // piece ends in a comma, the rest of that line is left open. Neighbouring literals are joined by
  // the language, so a comma lost between two pieces would merge them without an error.
  const char* expected[] = {
      "  isSmartRecognitionEnable: yes\n",
      "  showVoiceBanner: yes\n  showVideoBaner: no\n  coachMarkTip: \"LN_Use_Exit_Voice_Desc_740471\"\n"
      "  isCoachMarkAvailable: no\n",
      "page=\"LN_VUIST_My_Account_819462\"\n        VLPTRoundImageView (251, 40, 70, 70) image=VQDefaultAvatar\n",
      "> my-account\n  tab: registered, visible, trail 1\n  edit picture: allowed\n",
      "  page: appeared yes\n",
      "    targets: audio status 2, meeting 3, messenger 1, sink 3; device-list observers 0\n",
      "> click accountAdvanceFeatureButton\n  host: profile pages 1, upgrades 1, advanced features 1,",
      "  tracked: 114 115 116\n",
      "> coach-mark-timer SomeOtherToast\n  coach-mark timers posted: 0\n",
      "> coach-mark-timer SmartRecognitionToast\n  coach-mark timers posted: 1\n",
      "> contact-changed self\n  bus fromPT: meeting/join-meeting/myself-buddy-update\n"
      "  host: profile pages 1, upgrades 1, advanced features 1, session refreshes 0, home avatar 1, buddy updates 1,",
      "> contact-changed list\n  host: profile pages 1, upgrades 1, advanced features 1, session refreshes 0, home "
      "avatar 2, "
      "buddy updates 1,",
      "IsChangePictureEnabled: 1, IsImportPhotosFromDeviceEnable: 0",
      "  edit picture: disabled\n",
      "  1300  tab 14  LN_VUIST_My_Account_819462  (hidden)\n",
      "  no smart-recognition fact isNoSuchFlag\n",
  };
  // Each search starts at the top, so order is not checked; a piece that could occur twice needs
  // enough text around it to name the right place.
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

// The page's header, plan popover, picture editing and export as a user
// works them: the arrangement and constraints, the mask, the badge's hover
// and click, a picked picture uploaded, the enrolled data saved to a folder.
TEST(VeltHostAccountTest, HeaderPopoverPictureAndExport) {
  // Holds both the picture to pick and the folder for the export, so it has to last through the
  // run.
  ScratchFolder dir;
  auto picture = dir / "me.png";
  // 96 x 64 pixels of 4 bytes need 24576 bytes, here all 90. The case stops on a failed write, as
  // the chooser would have no picture to pick.
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{96, 64, std::vector<std::uint8_t>(96 * 64 * 4, 90)}, picture.string()));
  // The clock is made virtual before start-up so that advance 0.2 can move the time while the
  // pointer is over the badge; my-account then sees the popover shown, and the click hides it. The
  // platinum plan is refused and licensed stays in force, as the popover's text shows. The upload
  // is reported at edit-avatar-panel done, not when the picture is chosen, and the export acts on
  // open-panel ok.
  VeltHostRun run = runVeltHostScript("clock virtual\n" + afterStartUp("account web-service yes\n"
                                                                       "account masking yes\n"
                                                                       "account email ann@example.com\n"
                                                                       "account duration-limit 40 minutes\n"
                                                                       "account plan licensed\n"
                                                                       "account plan platinum\n"
                                                                       "sr-fact isSmartRecognitionEnable yes\n"
                                                                       "sr-fact isVideoSmartRecognitionEnable yes\n"
                                                                       "sr-fact isRegistedVideoSmartRecognition yes\n"
                                                                       "show 14\n"
                                                                       "my-account\n"
                                                                       "click maskEmailButton\n"
                                                                       "hover btnUserInfoType on\n"
                                                                       "advance 0.2\n"
                                                                       "my-account\n"
                                                                       "click btnUserInfoType\n"
                                                                       "click avatarEditButton\n"
                                                                       "open-panel choose " +
                                                                       picture.string() +
                                                                       "\n"
                                                                       "edit-avatar-panel done\n"
                                                                       "click downloadSmartRecognitionButton\n"
                                                                       "open-panel folder " +
                                                                       dir.path().string() +
                                                                       "\n"
                                                                       "open-panel ok\n"
                                                                       "tree\n"));
  SCOPED_TRACE(run.output);
  // The echoed commands serve as marks between the answers, so the two my-account prints are told
  // apart by their place. The masked address is read before the click on maskEmailButton and the
  // clear one after it. The bytes EF BF BC are U+FFFC, the character that holds an attachment's
  // place in attributed text. The saved folder must be the very path given to the chooser.
  expectInOrder(run.output, std::vector<std::string>{"  no plan platinum",
                                                     "> my-account\n",
                                                     "    arrangement: single sign-in, page height ",
                                                     ", masked\n",
                                                     "    emailTextField \"a**************\"",
                                                     "      top = nameTextField.bottom + 8\n",
                                                     "    videoRecognitionView",
                                                     "> click maskEmailButton\n",
                                                     "  second line: \"ann@example.com\", in clear\n",
                                                     "> my-account\n",
                                                     "    popover: shown \"LN_LicensedInfo_122471 \xEF\xBF\xBC\"\n",
                                                     "> click btnUserInfoType\n",
                                                     "  popover: hidden\n",
                                                     "> click avatarEditButton\n",
                                                     "  chooser open: files",
                                                     "> edit-avatar-panel done\n  pictures uploaded: 1\n",
                                                     "> click downloadSmartRecognitionButton\n",
                                                     "  chooser open: folders",
                                                     "> open-panel ok\n  service: SaveSmartRecognitionData 0 \"" +
                                                         dir.path().string() + "\" \"\"\n",
                                                     "> tree\n",
                                                     "        VLBaseView (0, 353, 572, "});
}
