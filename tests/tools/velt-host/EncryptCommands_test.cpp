/*
 * Drives the encryption side of velt-host with scripts and checks what each run prints, from
 * starting the manager to the escrow prompts, the device outline and the backup-key panel. A test
 * wraps its commands in a helper that first brings the host to the needed state, or spells the
 * start-up out itself when that order is the subject. The run hands back its output and whether it
 * exited cleanly. Fragments are mostly searched for anywhere in the output, so many begin with the
 * echoed command to tie an answer to its question. Commands in a script build on one another, and
 * moving one changes what the later ones print.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The host starts encryption with the bundle missing; a components download
// by someone else brings it, the start resumes, the service answers the
// start and the provisioning check, and log-out releases the manager.
TEST(VeltHostEncryptTest, AStartWaitsForTheBundleAndLogOutReleasesTheManager) {
  // The bundle has to be in place before download-finished, because the finished download is what
  // makes the manager look for it again. The e2ee queries sample the state while the start waits,
  // after it has resumed and after log-out.
  VeltHostRun run =
      runVeltHostScript(afterStartUp("kb-bundle missing\n"
                                     "e2ee-voicemail on\n"
                                     "e2ee-config 4 1\n"
                                     "e2ee\n"
                                     "kb-bundle in-app\n"
                                     "download-finished 3 1 2\n"
                                     "download-finished 3 1 0\n"
                                     "e2ee\n"
                                     "e2ee-config 4 1\n"
                                     "kb-calls\n"
                                     "signout\n"
                                     "e2ee\n"));
  // Adds the whole run's output to the message of a check that fails below, which is often the
  // quickest way to see where the script went astray.
  SCOPED_TRACE(run.output);
  // A command with nothing to act on makes a run unclean, as the tests below that expect false
  // show, so this also guards against a command being refused unnoticed.
  EXPECT_TRUE(run.exitedCleanly);
  // The arguments 4 1 can be followed through the run: they show as reason 4 flag 1 in the state,
  // go out as reason 4 and value2 1 in the service call, and are back to 0 and 0 after log-out.
  // The same e2ee-config command gives result 2 while the bundle is missing and result 3 once
  // encryption is usable. Two echoed commands back to back in one fragment prove that the first
  // printed nothing.
  const char* expected[] = {
      "> e2ee-config 4 1\n  result 2\n",
      "found nothing",
      "> e2ee\n  bundle not loaded, not starting, encryption not usable, start waits for a download, reason 4 flag 1",
      // Already newest: no retry.
      "> download-finished 3 1 2\n> download-finished 3 1 0\n  download manager: check of type 3 found the bundle\n",
      "  account page: refreshEncryptionEntrance\n",
      "> e2ee\n  bundle loaded, not starting, encryption usable, reason 4 flag 1, sink, voicemail encrypted\n",
      "> e2ee-config 4 1\n  result 3\n",
      "  InitUserPersistentAuthEx InitUserPersistentAuthEx {\"reason\":4,\"value1\":0,\"value2\":1} text1:0 chars",
      "~VLEncryptServiceSink",
      "> e2ee\n  bundle not loaded, not starting, encryption not usable, reason 0 flag 0",
  };
  // EXPECT lets the loop go on after a miss, so one run reports each missing block by its text.
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

// Before start-up nothing of the module hears a log-out, so velt-host says
// so rather than leave the encryption manager alive without a word.
TEST(VeltHostEncryptTest, ASignOutBeforeStartUpSaysTheModuleWasNotStarted) {
  VeltHostRun run = runVeltHostScript("init\nsignin Ada L\nsignout\nstartup\nsignout\n");
  SCOPED_TRACE(run.output);
  // The refused sign-out marks the run as unclean, yet the script plays on to the second one.
  EXPECT_FALSE(run.exitedCleanly);
  // Order matters because signout is echoed twice. The first fragment runs up to the startup echo,
  // so the release that follows belongs to the second sign-out.
  expectInOrder(run.output, {"> signout\n  the module was not started (startup): nothing would hear the log-out\n"
                             "error: line 3: the module was not started (startup): nothing would hear the log-out\n"
                             "> startup\n",
                             "> signout\n", "[VLEncryptIdentifyMgr] releaseInstance"});
}

// An escrow start loads the bundle for escrow, switching voicemail encryption off hides the
// account page's button, and commands that find no held answer or notification say so.
TEST(VeltHostEncryptTest, EscrowLoadHeldAnswersAndTheAccountPage) {
  VeltHostRun run =
      runVeltHostScript(afterStartUp("kb-bundle in-app\n"
                                     "e2ee-start 0 0 escrow\n"
                                     "kb-calls\n"
                                     "e2ee-voicemail off\n"
                                     "kb-service hold\n"
                                     "kb-answer VLEncryptRequestID_9 ok\n"
                                     "notification-click\n"));
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the last two have nothing to act on
  // The echo of kb-calls is followed directly by the next command, so the escrow start had led to
  // no listed service call. That also leaves no request whose answer could be held under the
  // number 9.
  const char* expected[] = {
      "> e2ee-start 0 0 escrow\n",
      "isLoadForEscrow:1",
      "> kb-calls\n> e2ee-voicemail off\n  account page: hideEncryptEntranceButton\n",
      "  no answer held under VLEncryptRequestID_9\n",
      "  no notification to click\n",
  };
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

}  // namespace

namespace {

// The service's notices and the organisation's prompts as a user meets
// them: windows on the main application, the decryption alert answered,
// download toasts and their folder, the sign-out.
TEST(VeltHostEncryptTest, NoticesPromptsToastsAndTheAlert) {
  // Each notice is sent before the command that inspects its effect: changed opens the detail
  // window and dismiss takes it away again. Prompt 5 appears in the escrow window, while prompt 3
  // is followed by the decryption alert. The toast has to exist before toast-action 1, which picks
  // it by its number in the list.
  VeltHostRun run = runVeltHostScript(afterEncryptionReady("",
                                                           "kb-notify changed\n"
                                                           "e2ee-windows\n"
                                                           "kb-notify dismiss 99\n"
                                                           "e2ee-windows\n"
                                                           "escrow-enable\n"
                                                           "escrow-prompt 5\n"
                                                           "e2ee-windows\n"
                                                           "escrow-prompt 3\n"
                                                           "alert\n"
                                                           "alert-click Confirm\n"
                                                           "alert\n"
                                                           "kb-calls\n"
                                                           "escrow-voicemail start\n"
                                                           "escrow-voicemail finished /\n"
                                                           "toasts\n"
                                                           "toast-action 1\n"
                                                           "escrow-voicemail url\n"
                                                           "kb-notify logout someone\n"));
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  // Prompt 3 is the second one sent, and confirming its alert answers under EscrowPrompt_2. The
  // folder given to the finished download, /, is the one the toast's button opens.
  const char* expected[] = {
      "  phone module: the key-backup service started\n",
      "  phone module: this device is provisioned\n",
      "> e2ee-windows\n  detail window: type 2 on the main application\n",
      "> kb-notify dismiss 99\n",
      "> e2ee-windows\n  detail window: not shown\n",
      "> escrow-enable\n",
      "  escrow sinks 1\n",
      "  escrow window: type 2 on the main application, prompt command 5\n",
      "> alert\n  LN_Confirm_Action_506188\n  LN_Decrypt_Voicemail_506188\n  [Cancel]\n  [Confirm]\n",
      "> alert\n  no alert\n",
      "  ConsentPromptAction EscrowPrompt_2 {\"toRevoke\":[]} backupKey:0 chars webPromptRequest:",
      "> toasts\n  1. on Main window: LN_Phone_Escrow_Voicemail_Download_Finished_506182 [Open]\n",
      "> toast-action 1\n  workspace: opened folder /\n",
      "  phone module: play address for EscrowVoicemail_1 arrived (an address)\n",
      "  host: VQSignOutNotification posted\n",
  };
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
  EXPECT_EQ(run.output.find("voicemail.invalid"), std::string::npos);  // the play address is never printed
}

}  // namespace

namespace {

// Ticks, clicks and keys act on one outline. Row 1 is a section header that opens and closes, and
// row 2 is a device with a check box.
TEST(VeltHostEncryptTest, TheOutlineOpensTogglesAndWalks) {
  VeltHostRun run = runVeltHostScript(afterEncryptionReady("reviews.json",
                                                           "e2ee-outline 2\n"
                                                           "e2ee-outline-tick 2\n"
                                                           "e2ee-outline-click 1\n"
                                                           "e2ee-outline-key down\n"
                                                           "e2ee-outline-key space\n"
                                                           "e2ee-outline-tick 1\n"));
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the last tick has no check box
  // Closing the section takes the height from 652 to 388, but dev-new stays in the unticked list,
  // so folding a section does not lose the user's choice. The > marks the row the keyboard is on;
  // it appears with the down key, and space then opens that row again.
  const char* expected[] = {
      "  1   [open] LN_Review_Activity_506188\n  2     New tablet — Added 2024-05-29 (ticked) icon at 28\n",
      "  7     Idle phone —  icon at 2, struck through\n",
      "  unticked: none; height 652\n",
      "> e2ee-outline-tick 2\n  1   [open] LN_Review_Activity_506188\n  2     New tablet — Added 2024-05-29 (unticked) "
      "icon at 28\n",
      "  unticked: dev-new; height 652\n",
      "> e2ee-outline-click 1\n  1   [closed] LN_Review_Activity_506188\n",
      "  unticked: dev-new; height 388\n",
      "> e2ee-outline-key down\n  1 > [closed] LN_Review_Activity_506188\n",
      "> e2ee-outline-key space\n  1 > [open] LN_Review_Activity_506188\n",
      "  no check box to tick\n",
  };
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

// The backup-key panel over the main window: a generated key to copy and
// confirm, then a typed and pasted key. Only lengths of the key show, in the
// state and in the log lines.
TEST(VeltHostEncryptTest, TheKeyPanelShowsOnlyLengthsOfTheKey) {
  // The typed 8 characters fill groups 1 and 2 and move the focus to 3. The paste there has 16
  // characters once its space is dropped, with both dashes counted, so it fills groups 3 to 6 and
  // the focus goes to 7. The last 8 characters fill 7 and 8, where the focus stops at 8.
  auto run =
      runVeltHostScript(afterStartUp("key-panel show\n"
                                     "key-generated\n"
                                     "key-copy\n"
                                     "key-confirm\n"
                                     "key-panel input\n"
                                     "key-type 1 QZQZXWXW\n"
                                     "key-paste 3 QZQZ-XWXW QZQZ-VW\n"
                                     "key-state\n"
                                     "key-paste 7 VWVWQZQZ\n"
                                     "key-confirm\n"
                                     "key-cancel\n"
                                     "key-cancel\n"));
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the last Cancel has no panel
  // The copied key is 39 characters long: 8 groups of 4 make 32, plus 7 separators between them.
  // It is still on the pasteboard when the input panel opens. Confirm stays disabled until the
  // groups are complete, and then shows loading once pressed.
  const char* expected[] = {
      "> key-panel show\n  mode show: LN_New_Key_506188 — LN_New_Key_Detail_506188\n"
      "  cancel hidden, confirm [LN_Saved_BackupKey_506188] disabled, copy shown, making the key\n"
      "  groups 0 0 0 0 0 0 0 0 (lengths); focus none; incomplete; pasteboard empty\n",
      "> key-generated\n  mode show: LN_New_Key_506188 — LN_New_Key_Detail_506188\n"
      "  cancel hidden, confirm [LN_Saved_BackupKey_506188], copy shown\n"
      "  groups 4 4 4 4 4 4 4 4 (lengths); focus none; complete; pasteboard empty\n",
      "> key-copy\n",
      "pasteboard 39 characters\n> key-confirm\n",
      "  cancel hidden, confirm shown loading, copy shown\n",
      "> key-panel input\n  mode input: LN_Enter_BackupKey_506188 — LN_Input_Key_Content_577194 LN_Email_386882\n"
      "  cancel [Cancel], confirm [Next] disabled, copy hidden\n"
      "  groups 0 0 0 0 0 0 0 0 (lengths); focus none; incomplete; pasteboard 39 characters\n",
      "  groups 4 4 0 0 0 0 0 0 (lengths); focus 3; incomplete;",
      // A paste is dealt out without its spaces; other separators count.
      "> key-state\n  mode input: LN_Enter_BackupKey_506188 — LN_Input_Key_Content_577194 LN_Email_386882\n"
      "  cancel [Cancel], confirm [Next] disabled, copy hidden\n"
      "  groups 4 4 4 4 4 4 0 0 (lengths); focus 7; incomplete;",
      "  cancel [Cancel], confirm [Next], copy hidden\n  groups 4 4 4 4 4 4 4 4 (lengths); focus 8; complete;",
      "> key-confirm\n  mode input: LN_Enter_BackupKey_506188 — LN_Input_Key_Content_577194 LN_Email_386882\n"
      "  cancel [Cancel], confirm shown loading, copy hidden\n",
      "> key-cancel\n  no key panel\n> key-cancel\n  no key panel shown\n",
  };
  // The echoed commands contain the typed key themselves, so they have to be taken out before the
  // output is searched for it.
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
  // Apart from the echoed commands, no line holds a character group of the key.
  auto printed = printedWithoutCommands(run.output);
  // Groups of the keys, not two letters: the run's temporary folder has a
  // random name that two letters could match.
  for (const char* marker : {"QZQZ", "XWXW", "VWVW"}) EXPECT_EQ(printed.find(marker), std::string::npos) << marker;
}

}  // namespace
