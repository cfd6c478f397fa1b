#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

// The profile menu as the host opens it at the avatar and the user works it:
// the corner it hangs from, the header keys, the status message held to 60
// units and committed when editing ends, and the host's close; the host calls
// print under the command that made them.
TEST(VeltHostProfileMenuTest, OpenKeysStatusAndClose) {
  VeltHostRun run = runVeltHostScript(
      "init\n"
      "account chat-loaded yes\n"
      "account screen-locked yes\n"
      "profile-menu 10 20 0\n"
      "profile-menu-key down\n"
      "status-type " + std::string(61, 'x') + "\n"
      "status-done\n"
      "profile-menu-key escape\n"
      "profile-menu-refresh\n"
      "profile-menu\n");
  const std::string& output = run.output;
  SCOPED_TRACE(output);
  EXPECT_TRUE(run.exitedCleanly);
  const std::string expected[] = {
      "> profile-menu 10 20 0\n  profile menu: shown, corner 2\n  row header\n  row status\n"
      "  header height 118.0: avatar (105.5, 16.0, 40.0, 40.0)",
      "  header accessibility \"Menu item\"; status row \"Menu item\" \"LN_Status_Message_460683\"\n"
      "  status \"\" tool tip \"\" accessibility \"LN_Set_Status_Message_460683\"\n"
      "  selection moved: previous 0, next 0\n  event source 179 feature 102 type 21 name 705 location 2\n"
      "  host notifyIMSDKLockScreenState NO\n",
      "> profile-menu-key down\n  profile menu: shown",
      "  selection moved: previous 0, next 1\n",
      // The commit reports its event and reaches the host's contact service.
      "> status-done\n",
      "  event source 179 feature 102 type 19 name 726 location 332\n"
      "  host setUserSignature \"" + std::string(60, 'x') + "\"\n",
      "> profile-menu-key escape\n  profile menu: closed, corner 2\n",
  };
  for (const auto& block : expected) EXPECT_NE(output.find(block), std::string::npos) << block;
  // Opening again finds the lock already cleared.
  EXPECT_EQ(output.find("host notifyIMSDKLockScreenState"), output.rfind("host notifyIMSDKLockScreenState"));
  EXPECT_NE(output.find("  status \"" + std::string(60, 'x') + "\" "), std::string::npos);
  EXPECT_EQ(output.find(std::string(61, 'x') + "\" "), std::string::npos);
}
