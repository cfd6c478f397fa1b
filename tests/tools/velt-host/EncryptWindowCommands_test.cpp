#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

namespace {

// The outline in an encryption base window: ticks drive the key buttons, an
// unreviewed identity's more-info header offers a key, and Escape closes
// the window with the panel emptied.
TEST(VeltHostEncryptWindowTest, TheBaseWindowsBarPanelsAndEscape) {
  VeltHostRun run = runVeltHostScript(
      "init\n"
      "startup\n"
      "kb-account reviews.json\n"
      "kb-bundle in-app\n"
      "e2ee-voicemail on\n"
      "e2ee-outline 2\n"
      "e2ee-tick 2\n"
      "e2ee-tick 2\n"
      "e2ee-more-info 4\n"
      "e2ee-add-key\n"
      "key-state\n"
      "e2ee-tree\n"
      "e2ee-key escape\n"
      "key-state\n"
      "e2ee-click save\n");
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // nothing is left to press Save on
  const char* expected[] = {
      "> e2ee-tick 2\n  window shown, type 0: LN_Devices_Activity_506188 — \n"
      "  buttons [Cancel] [LN_Enter_Key_506188] disabled [LN_Add_Key_506188] disabled [Save]\n",
      "> e2ee-tick 2\n  window shown, type 0: LN_Devices_Activity_506188 — \n"
      "  buttons [Cancel] [LN_Enter_Key_506188] [LN_Add_Key_506188] [Save]\n",
      "  slot: more-info panel\n  header: LN_Add_BackupKey_809581 — LN_Add_BackupKey_Desc_809581  [add key]\n"
      "  row LN_Info_506188:  (80 high)\n  row : ada@new.example.com (68 high)\n",
      "> e2ee-add-key\n", "  slot: key panel\n",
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

}  // namespace
