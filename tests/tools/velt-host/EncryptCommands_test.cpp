#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

namespace {

// The host starts encryption with the bundle missing; a components download
// by someone else brings it, the start resumes, the service answers the
// start and the provisioning check, and log-out releases the manager.
TEST(VeltHostEncryptTest, AStartWaitsForTheBundleAndLogOutReleasesTheManager) {
  VeltHostRun run = runVeltHostScript(
      "init\n"
      "startup\n"
      "kb-bundle missing\n"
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
      "e2ee\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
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
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

TEST(VeltHostEncryptTest, EscrowLoadHeldAnswersAndTheAccountPage) {
  VeltHostRun run = runVeltHostScript(
      "init\n"
      "startup\n"
      "kb-bundle in-app\n"
      "e2ee-start 0 0 escrow\n"
      "kb-calls\n"
      "e2ee-voicemail off\n"
      "kb-service hold\n"
      "kb-answer VLEncryptRequestID_9 ok\n"
      "notification-click\n");
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the last two have nothing to act on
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
