#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

// The profile menu as the host opens it at the avatar and the user works it:
// the corner it hangs from, the header keys, the status message held to 60
// units and committed when editing ends, and the host's close.
TEST(VeltHostProfileMenuTest, OpenKeysStatusAndClose) {
  VeltHostRun run = runVeltHostScript(
      "init\n"
      "account chat-loaded yes\n"
      "profile-menu 10 20 0\n"
      "profile-menu-key down\n"
      "status-type " + std::string(61, 'x') + "\n"
      "status-done\n"
      "profile-menu-key escape\n"
      "profile-menu-refresh\n");
  const std::string& output = run.output;
  SCOPED_TRACE(output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "> profile-menu 10 20 0\n  profile menu: shown, corner 2\n  row header\n  row status\n"
      "  header height 118.0: avatar (105.5, 16.0, 40.0, 40.0)",
      "  status \"\" tool tip \"\" accessibility \"LN_Set_Status_Message_460683\"\n"
      "  selection moved: previous 0, next 0\n  event source 179 feature 102 type 21 name 705 location 2\n",
      "> profile-menu-key down\n  profile menu: shown",
      "  selection moved: previous 0, next 1\n",
      // The commit reports its event; the host's contact service is not there to take it.
      "> status-done\n",
      "  event source 179 feature 102 type 19 name 726 location 332\n",
      "> profile-menu-key escape\n  profile menu: closed, corner 2\n",
  };
  for (const char* block : expected) EXPECT_NE(output.find(block), std::string::npos) << block;
  EXPECT_NE(output.find("  status \"" + std::string(60, 'x') + "\" "), std::string::npos);
  EXPECT_EQ(output.find(std::string(61, 'x') + "\" "), std::string::npos);
}
