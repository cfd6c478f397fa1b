#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The outline in an encryption base window: ticks drive the key buttons, an
// unreviewed identity's more-info header offers a key, and Escape closes
// the window with the panel emptied.
TEST(VeltHostEncryptWindowTest, TheBaseWindowsBarPanelsAndEscape) {
  VeltHostRun run = runVeltHostScript(afterEncryptionReady("reviews.json",
                                                           "e2ee-outline 2\n"
                                                           "e2ee-tick 2\n"
                                                           "e2ee-tick 2\n"
                                                           "e2ee-more-info 4\n"
                                                           "e2ee-add-key\n"
                                                           "key-state\n"
                                                           "e2ee-tree\n"
                                                           "e2ee-key escape\n"
                                                           "key-state\n"
                                                           "e2ee-click save\n"));
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // nothing is left to press Save on
  const char* expected[] = {
      "> e2ee-tick 2\n  window shown, type 0: LN_Devices_Activity_506188 — \n"
      "  buttons [Cancel] [LN_Enter_Key_506188] disabled [LN_Add_Key_506188] disabled [Save]\n",
      "> e2ee-tick 2\n  window shown, type 0: LN_Devices_Activity_506188 — \n"
      "  buttons [Cancel] [LN_Enter_Key_506188] [LN_Add_Key_506188] [Save]\n",
      "  slot: more-info panel\n  header: LN_Add_BackupKey_809581 — LN_Add_BackupKey_Desc_809581  [add key]\n"
      "  row LN_Info_506188:  (80 high)\n  row : ada@new.example.com (68 high)\n",
      "> e2ee-add-key\n",
      "  slot: key panel\n",
      "> key-state\n  mode show: LN_New_Key_506188 — LN_New_Key_Detail_506188\n",
      "VLIMTrackingScrollView (0, 0, 600, 430)\n",
      "  VLEncryptButtonsView (0, 430, 600, 70)\n",
      "text=(0 characters)",
      "> e2ee-key escape\n  window closed, type 0:",
      "> key-state\n  no key panel\n",
      "> e2ee-click save\n  no encryption window shown\n",
  };
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

// The windows of the managers end to end: the first device provisioned,
// new devices reviewed with one removal, and the My Account page's window
// approving from a typed backup key. No printed line holds a character
// group of the key.
TEST(VeltHostEncryptWindowTest, ProvisionReviewAndEnterAKey) {
  VeltHostRun run = runVeltHostScript(afterEncryptionReady("first-device.json",
                                                           "e2ee-window\n"
                                                           "e2ee-click save\n"
                                                           "kb-account reviews.json\n"
                                                           "kb-notify changed\n"
                                                           "e2ee-tick 2\n"
                                                           "e2ee-click save\n"
                                                           "alert\n"
                                                           "alert-click Confirm\n"
                                                           "kb-account backup-key.json\n"
                                                           "e2ee-open-settings\n"
                                                           "e2ee-click enter\n"
                                                           "key-type 1 QZQZXWXWQZQZXWXWQZQZXWXWQZQZXWXW\n"
                                                           "key-confirm\n"
                                                           "e2ee-tree settings\n"
                                                           "e2ee-click save\n"
                                                           "e2ee-windows\n"
                                                           "kb-calls\n"));
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "> e2ee-window\n  window shown, type 1: LN_Devices_Activity_506188 — LN_Provision_First_Detail_577194 "
      "LN_Voicemail_386882 LN_Devices_SignOn_577194 LN_Voicemail_386882\n"
      "  buttons [Save]\n",
      "> e2ee-click save\n  window closed, type 1:",
      "  phone module: this device is provisioned\n",
      "> alert\n  LN_Remove_Devices_content_506188 1\n  [Cancel]\n  [Confirm]\n",
      "> e2ee-open-settings\n  window shown, type 0: LN_Devices_Activity_506188 — LN_Devices_Activity_Detail_577194\n",
      "groups 4 4 4 4 4 4 4 4 (lengths); focus 8; complete;",
      "> e2ee-click save\n  window shown, type 0:",
      "> e2ee-windows\n  detail window: not shown\n  setting window: not shown\n",
      "  ReviewIdentityAndDevices VLEncryptRequestID_",
      "\"deviceIds\":[\"dev-new\"]",
      "  GetDevicesToReviewForBackupKey VLEncryptRequestID_",
      "  ApproveFromBackupKey VLEncryptRequestID_",
  };
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
  auto printed = printedWithoutCommands(run.output);
  // A group of the key, not two letters: the run's temporary folder has a
  // random name that two letters could match.
  for (const char* marker : {"QZQZ", "XWXW"}) EXPECT_EQ(printed.find(marker), std::string::npos) << marker;
}

}  // namespace
