/*
 * Runs the identity step in a main process and in a meeting process and compares the printed
 * status, buttons, tip and reports with the expected sequence. The step waits on host events and
 * on timers, so each script switches to a virtual clock first and then alternates injected events
 * with explicit advances. The main run covers success and a refused start; the meeting run covers
 * the timeout, a camera report and a retry. Each test uses one script, so later commands depend on
 * the state that earlier ones left.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The main process's step, shown alone: two passes, the flow told, Continue
// with the photo; then a refused Start and Try again sent back by moderation.
TEST(VeltHostRAVerifyIdentityTest, TheMainStepPassesAndFailsAsItsServiceSays) {
  bool clean = false;
  // A pass leaves a continuation pending, and "advance 1" lets it run before the next event. The
  // camera changes between the two passes, while a movement is under way, which is what brings the
  // re-enable line. The page is then closed and opened again so that the refusal meets a step at
  // status 0. "moderation 3" must precede Try again, since it turns that click into a report of
  // DidBack instead of another attempt.
  auto output = runScript(afterStartUp("clock virtual\n"
                                       "ra-page 5\n"
                                       "ra-click Start\n"
                                       "ra-host verify 0\n"
                                       "ra-host verify 1\n"
                                       "advance 1\n"
                                       "ps-default camera cam-built-in\n"
                                       "ra-host verify 1\n"
                                       "advance 1\n"
                                       "ra-click Continue\n"
                                       "ra-page close\n"
                                       "ra-page 5\n"
                                       "ra-host verify-refuse enable\n"
                                       "ra-click Start\n"
                                       "ra-click Back\n"
                                       "ra-host moderation 3\n"
                                       "ra-click Try again\n"
                                       "ra-click Start\n"),
                          clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);  // the hidden Start
  // Status goes 0, 1, 2 in the first half and straight from Start to 3 in the second, because the
  // service refuses the enable. In status 3 Try again is the one button listed, which is why the
  // clicks on Back and Start are answered as hidden.
  expectInOrder(output,
                {
                    "> ra-page 5\n  VLSTRealisticAvatarVerifyIdentityViewController: status 0 (start)\n"
                    "  buttons: Start; Back; Continue (disabled);\n  tip hidden: \"\"\n"
                    "  movement 0, pool 1 2 3 4 5, check not enabled\n  pending: nothing\n  reported: nothing\n",
                    "> ra-click Start\n  VLSTRealisticAvatarVerifyIdentityViewController: status 1 (verifying)\n"
                    "  buttons: Back; Continue (disabled);\n",
                    "  pending: timeout\n",
                    "NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_VERIFYING",
                    "> ra-host verify 1\n",
                    " with setting_realistic_avatar_check_mark\n",
                    "  pending: continuation\n",
                    "camera auto-switched, re-enable bio info verify with mode: ",
                    "> ra-click Continue\n  VLSTRealisticAvatarVerifyIdentityViewController: status 2 (success)\n"
                    "  buttons: Back; Continue;\n  tip shown: \"LN_RA_Matching_Successful_1034845\" with "
                    "setting_realistic_avatar_check_mark\n",
                    "  reported: DidVerificationComplete; likeness DidContinue 64x48;\n",
                    "> ra-page close\n  no creation flow\n",
                    "> ra-click Start\n  VLSTRealisticAvatarVerifyIdentityViewController: status 3 (failure)\n"
                    "  buttons: Try again;\n  tip shown: \"LN_RA_Unable_Verify_1034845\" with "
                    "setting_realistic_avatar_red_error\n",
                    "> ra-click Back\n  Back is hidden\n",
                    "> ra-click Try again\n",
                    "  reported: likeness DidBack;\n",
                    "> ra-click Start\n  Start is hidden\n",
                });
}

// The meeting's step: a movement that only verifies times out at 8 s; the
// host's camera report re-enables the failed movement.
TEST(VeltHostRAVerifyIdentityTest, TheMeetingStepTimesOutAndFollowsTheCamera) {
  bool clean = false;
  // The two advances bracket the limit: 7.9 s leaves the step verifying, and the further 0.1 s
  // makes 8.0 and fails it. No pass is injected, so nothing else ends the wait. The camera event
  // comes after the failure on purpose, to show that a failed movement is enabled again too.
  auto output = runMeetingScript(afterStartUp("clock virtual\n"
                                              "ra\n"
                                              "ra-page 5\n"
                                              "ra-click Start\n"
                                              "advance 7.9\n"
                                              "ra\n"
                                              "advance 0.1\n"
                                              "ra\n"
                                              "device-event 15 0 0\n"
                                              "ra-host verify-error 9\n"
                                              "ra-click Try again\n"),
                                 clean);
  SCOPED_TRACE(output);
  // The first "ra" runs before a page is open and answers that there is no flow; that answer does
  // not fail the script.
  EXPECT_TRUE(clean);
  // Three fragments begin with the plain "ra" command and differ in the state that follows: no
  // flow, status 1 at 7.9 s and status 3 at 8.0 s. Try again leads directly back to status 1 here,
  // as no moderation result was injected.
  expectInOrder(output, {
                            "> ra\n  no creation flow\n",
                            "> ra-click Start\n  VLRAVerifyIdentityViewController: status 1 (verifying)\n",
                            "> ra\n  VLRAVerifyIdentityViewController: status 1 (verifying)\n",
                            "> ra\n  VLRAVerifyIdentityViewController: status 3 (failure)\n  buttons: Try again;\n"
                            "  tip shown: \"LN_RA_Unable_Verify_1034845\" with setting_realistic_avatar_red_error\n",
                            "camera auto-switched, re-enable bio info verify with mode: ",
                            "onBioInfoVerifyInternalError: 9",
                            "> ra-click Try again\n  VLRAVerifyIdentityViewController: status 1 (verifying)\n",
                        });
  // The meeting's timeout writes no line of its own.
  EXPECT_EQ(output.find("verificationTimeout"), std::string::npos);
}

}  // namespace
