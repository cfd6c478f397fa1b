/*
 * Drives the avatar editor's window by script, once alone and once over the effects window of a
 * meeting, and checks the printed window, tab strip, grid and the "the editor told" lines. Both
 * tests make a scratch folder, name it to the script with avatar-elements, and delete it as soon
 * as the run returns. Most checks look for a fragment anywhere in the output; the two that prove
 * an absence first cut out one command's block.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/VeltHostRun.h"

namespace {

// The editor page on its own in the main process: tabs overflow the strip,
// an arrow and a key move through them, Cancel asks while there are changes
// and Escape asks again, Apply saves once and clears be-right-back.
TEST(VeltHostAvatarWindowTest, StripPromptAndApply) {
  char pattern[] = "/tmp/velt-elements-XXXXXX";
  // mkdtemp writes the final name over the X's in place, so the pattern is a writable array and is
  // copied to a string only afterwards. The assertion ends the test before a name with no folder
  // behind it can reach the script.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  VeltHostRun run =
      runVeltHostScript("avatar-elements " + folder +
                        "\n"
                        "editor window 3\n"
                        "editor tabs Skin, Face*, Hair, Hair colour, Eyes, Eyebrows, Nose, Mouth, Ears, Beard\n"
                        "editor items elements 2\n"
                        "editor arrow right\n"
                        "editor key right\n"
                        "editor changes yes\n"
                        "editor cancel\n"
                        "editor prompt keep\n"
                        "editor key escape\n"
                        "editor prompt exit\n"
                        "editor apply\n"
                        "editor apply\n"
                        "editor window close\n");
  std::error_code ignored;
  // The overload with an error code does not throw, so a failed cleanup cannot hide the result of
  // the run.
  std::filesystem::remove_all(folder, ignored);
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  // The line under the tabs starts where the selected tab starts: Face follows one tab of 48.0, so
  // 48.0, and Hair follows two, so 96.0. The arrow only scrolls, which leaves the line at 48.0 and
  // swaps the arrow shown; the right key changes the selection. The editor counts tabs from 0 and
  // VoiceOver from 1, so "tab 2" is read as "3 of 10".
  const char* expected[] = {
      "> editor window 3\n"
      "  avatar window: scene 3, level 3, attached to none, movable, key\n"
      "  tabs: none\n"
      "  line: none yet; arrows: none\n",
      "  preview: running, render bound, category 0, nothing applied\n"
      "  the editor told: preview started\n",
      "> editor tabs Skin, Face*, Hair, Hair colour, Eyes, Eyebrows, Nose, Mouth, Ears, Beard\n"
      "  avatar window: scene 3, level 3, attached to none, movable, key\n"
      "  tabs: Skin 48.0 Face* 48.0 Hair 48.0 Hair colour 102.0 Eyes 48.0 Eyebrows 79.0 Nose 48.0 Mouth 55.0 Ears 48.0 "
      "Beard 55.0\n"
      "  line: 48.0 23.0 34.0 x 2.0; arrows: right with its shade\n"
      "  VoiceOver \"Face, LN_Accessibility_Selected_60775, 2 of 10\"\n",
      "  the editor told: tab 1\n",
      "    Medium: element, ring none, picture; VoiceOver \"Medium, 2 of 3\"\n",
      "> editor arrow right\n  avatar window: scene 3, level 3, attached to none, movable, key\n  tabs:",
      "  line: 48.0 23.0 34.0 x 2.0; arrows: left with its shade\n",
      "> editor key right\n",
      "  line: 96.0 23.0 34.0 x 2.0; arrows: right with its shade\n"
      "  VoiceOver \"Hair, LN_Accessibility_Selected_60775, 3 of 10\"\n",
      "  the editor told: tab 2\n",
      "  prompt \"LN_Human_Avatar_Sure_Exit_Tip_464490\"\n",
      "> editor prompt exit\n",
      "  the editor told: cancel\n",
      "> editor apply\n  bus fromPT: meeting/reactions/clean-brb-if-needed\n",
      "  Apply disabled, Cancel enabled\n",
      "  the editor told: save\n",
      "> editor window close\n  no avatar window\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
  // The second Apply says nothing more.
  auto second = run.output.rfind("> editor apply\n");
  // Searching from one past the match skips the "> " of the command itself, so the block ends at
  // the command that follows.
  auto next = run.output.find("> ", second + 1);
  EXPECT_EQ(run.output.substr(second, next - second).find("told: save"), std::string::npos);
  // Keep editing closes only the prompt.
  auto keep = run.output.find("> editor prompt keep\n");
  // The quote in the searched text matters: the echoed command line also contains the word
  // "prompt", but only a prompt that is showing prints a quoted title after it.
  EXPECT_EQ(run.output.substr(keep, run.output.find("> ", keep + 1) - keep).find("prompt \""), std::string::npos);
}

// In a meeting the window goes over the effects window as its alert window;
// a click on an item of its grid reaches the manager.
TEST(VeltHostAvatarWindowTest, OverThePageWindowInAMeeting) {
  char pattern[] = "/tmp/velt-elements-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  // The effects window is shown before the editor window, which gives the editor a window to
  // attach to. The first test shows none and so expects "attached to none".
  VeltHostRun run = runVeltHostScript(
      "avatars-allowed yes\n"
      "avatar-elements " +
          folder +
          "\n"
          "effects-window show\n"
          "editor window 2\n"
          "editor tabs Skin*, Hair\n"
          "editor items elements 2\n"
          "effects-click Avatars LN_Human_Avatar_Create_Your_Avatar_351270\n"
          "editor click Medium\n",
      {}, "--process meeting --alone");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "  avatar window: scene 2, level 3, attached to LN_SettingVBTab_173114, key\n",
      "  the editor told: pick Medium\n",
      "    Medium: element, selected, ring selected, picture;",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
}

}  // namespace
