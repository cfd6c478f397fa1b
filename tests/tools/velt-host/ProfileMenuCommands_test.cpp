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
      "status-type " +
      std::string(61, 'x') +
      "\n"
      "status-done\n"
      "profile-menu-key escape\n"
      "profile-menu-refresh\n"
      "profile-menu\n");
  const std::string& output = run.output;
  SCOPED_TRACE(output);
  EXPECT_TRUE(run.exitedCleanly);
  const std::string expected[] = {
      "> profile-menu 10 20 0\n  profile menu: shown, corner 2\n  row header\n",
      "\n  row status\n  row LN_WorkLocation_487886 [Off] >\n",
      "  header height 118.0: avatar (105.5, 16.0, 40.0, 40.0)",
      "  header accessibility \"LN_Acc_CollapsedMenuItem_83341\" help \"LN_Menu_Press_Space_To_Show_Submenu_319316\"; "
      "status row \"Menu item\" \"LN_Status_Message_460683\"\n"
      "  status \"\" tool tip \"\" accessibility \"LN_Set_Status_Message_460683\"\n"
      "  selection moved: previous 0, next 0\n  event source 179 feature 102 type 21 name 705 location 2\n"
      "  host notifyIMSDKLockScreenState NO\n",
      "> profile-menu-key down\n  profile menu: shown",
      "  selection moved: previous 0, next 1\n",
      // The commit reports its event and reaches the host's contact service.
      "> status-done\n",
      "  event source 179 feature 102 type 19 name 726 location 332\n"
      "  host setUserSignature \"" +
          std::string(60, 'x') + "\"\n",
      "> profile-menu-key escape\n  profile menu: closed, corner 2\n",
  };
  for (const auto& block : expected) EXPECT_NE(output.find(block), std::string::npos) << block;
  // Opening again finds the lock already cleared.
  EXPECT_EQ(output.find("host notifyIMSDKLockScreenState"), output.rfind("host notifyIMSDKLockScreenState"));
  EXPECT_NE(output.find("  status \"" + std::string(60, 'x') + "\" "), std::string::npos);
  EXPECT_EQ(output.find(std::string(61, 'x') + "\" "), std::string::npos);
}

// The rows' choices by path, the e-mail line's account menu, the host's
// state behind the rows, and sign-out closing what the menu opened.
TEST(VeltHostProfileMenuTest, RowsChoicesAndHostState) {
  VeltHostRun run = runVeltHostScript(
      "init\n"
      "account chat-loaded yes\n"
      "account email ada@maker.example\n"
      "account masking yes\n"
      "ai-credits 1 85 100 https://credits.example/ai\n"
      "dnd 1 0:05 13:30\n"
      "update-channels\n"
      "feedback-setting suffixes @maker.example\n"
      "feedback-setting survey https://survey.maker.example/form\n"
      "profile-menu\n"
      "menu-choose LN_Help_NewIM/LN_VeltSupport_703731\n"
      "profile-menu\n"
      "menu-choose Dogfood/Developer (Nightly)/6.4.0 (30998)\n"
      "profile-menu\n"
      "menu-choose Submit Veltie feedback\n"
      "profile-menu\n"
      "menu-choose Nothing/here\n"
      "profile-menu-email\n"
      "menu-choose avery@home.example\n"
      "profile-menu\n"
      "profile-menu-email\n"
      "logout\n");
  const std::string& output = run.output;
  SCOPED_TRACE(output);
  const std::string expected[] = {
      "    row LN_Do_Not_Disturb_19901 | 12:05 AM - 1:30 PM image NewUI_Chats_Presence_DND >\n"
      "      row LN_Turn_Off_19901\n      row -\n      row LN_Snooze_Menu_20_Minutes_19901 min width 100.0\n",
      "  row Dogfood [Developer (Nightly)] >\n",
      "      row 6.4.0 (30998)\n",
      "    row LN_Copy_My_Chat_Link_770244 {LN_NEW_352603}\n",
      "  row LN_AI_Credits_1269532 [85/100]\n",
      "  row Settings\n  row Submit Veltie feedback\n  row Switch Account\n  row Sign Out\n",
      "  email \"a****************\"; credits popups open 0\n",
      "  host navWebWithDefaultBrowser 0 \"\"\n",
      "  host setAU2UpdatingChannel Developer (Nightly) YES 6.4.0 (30998)\n",
      "  event source 179 feature 102 type 19 name 730 location 336\n",
      "  host navWebWithDefaultBrowser 5 \"https://survey.maker.example/form\"\n",
      "  no row Nothing/here in the open menu\n",
      "  account menu: shown, corner 3, child window\n    row avery@work.example\n    row avery@home.example\n"
      "  email \"ada@maker.example\" (expanded)",
      "  host switchTo avery@home.example\n",
      "> logout\n  profile menu: closed, corner 2\n  account menu: closed\n",
  };
  for (const auto& block : expected) EXPECT_NE(output.find(block), std::string::npos) << block;
}

// The host's status message with a line break, then with spaces at its
// ends: ending the edit by Return, or by a click into the field and the
// menu closing, sends nothing back (each still reports its event); only
// what the user typed goes back.
TEST(VeltHostProfileMenuTest, AStatusMessageGoesBackOnlyWhenTyped) {
  const std::string untouched =
      "profile-menu\n"
      "status-done\n"
      "profile-menu-select 2\n"
      "profile-menu-close\n";
  VeltHostRun run = runVeltHostScript(
      "init\n"
      "account chat-loaded yes\n"
      "account status \"Line one\\nLine two\"\n" +
      untouched + "account status \" Lunch \"\n" + untouched +
      "profile-menu\n"
      "status-type Lunch at one\n"
      "status-done\n");
  const std::string& output = run.output;
  SCOPED_TRACE(output);
  EXPECT_TRUE(run.exitedCleanly);
  EXPECT_NE(output.find("  status \"Line one Line two\" "), std::string::npos);
  EXPECT_NE(output.find("  status \" Lunch \" "), std::string::npos);
  const std::string commit = "  event source 179 feature 102 type 19 name 726 location 332\n";
  std::size_t commits = 0;
  for (auto at = output.find(commit); at != std::string::npos; at = output.find(commit, at + 1)) ++commits;
  EXPECT_EQ(commits, 5u);
  auto sent = output.find("  host setUserSignature");
  EXPECT_EQ(sent, output.find("  host setUserSignature \"Lunch at one\"\n"));
  EXPECT_EQ(sent, output.rfind("  host setUserSignature"));
}

// The status and the e-mail are the user's text: a line break in them prints
// escaped, so they cannot forge a line of velt-host's own (here a command's echo).
TEST(VeltHostProfileMenuTest, ALineBreakInTheHostsTextCannotForgeALine) {
  VeltHostRun run = runVeltHostScript(
      "init\n"
      "account chat-loaded yes\n"
      "account status \"Away\\n> status-done\"\n"
      "account email \"a@b.c\\n> status-done\"\n"
      "profile-menu\n");
  const std::string& output = run.output;
  SCOPED_TRACE(output);
  EXPECT_TRUE(run.exitedCleanly);
  EXPECT_EQ(output.find("\n> status-done"), std::string::npos);
  EXPECT_NE(output.find(" tool tip \"Away\\x0a> status-done\" "), std::string::npos);
  EXPECT_NE(output.find("  email \"a@b.c\\x0a> status-done\""), std::string::npos);
}

// A script's text that is not UTF-8 cannot be put into a request: each
// command that would (through any hook) answers so, and the run goes on.
TEST(VeltHostProfileMenuTest, TextThatIsNotUTF8IsNotSentAndTheRunGoesOn) {
  const std::string commands[] = {"status-type Lunch \xFF", "avatar-hover \xC3\x28", "pick-speaker \xED\xA0\x80"};
  std::string script = "init\naccount chat-loaded yes\nprofile-menu 10 20 0\n";
  for (const auto& command : commands) script += command + "\n";
  script += "status-type Lunch\nstatus-done\n";
  VeltHostRun run = runVeltHostScript(script);
  const std::string& output = run.output;
  SCOPED_TRACE(output);
  for (const auto& command : commands)
    EXPECT_NE(output.find("> " + command + "\n  not sent: the text is not UTF-8\n"), std::string::npos) << command;
  EXPECT_NE(output.find("  host setUserSignature \"Lunch\"\n"), std::string::npos) << "velt-host went on";
}
