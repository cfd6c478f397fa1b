#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

// The colour theme as the host and the user change it: the policy, the
// host's lock (Marquee reads 7, so locking it again redraws again), the
// unlock back to the selection, and the appearance, directly and by URL.
TEST(VeltHostThemeTest, PolicyLockAndAppearance) {
  VeltHostRun run = runVeltHostScript(
      "init\n"
      // The first look at the theme makes the theme manager, which then hears policy changes.
      "theme\n"
      "color-theme rose\n"
      "theme-lock marquee\n"
      "theme-lock 8\n"
      "theme-lock custom\n"
      "theme-unlock\n"
      "appearance dark\n"
      "appearance 3\n"
      "url theme apply-user-appearance {\"userAppearance\": 1}\n"
      "appearance light\n"
      "color-theme 9\n");
  const std::string& output = run.output;
  SCOPED_TRACE(output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "> color-theme rose\n  theme changed: every window redrawn\n  display theme 5 (following), selected 5 rose\n"
      "  video frame: color #84192F/#84192F@1.00\n",
      "  unmuted microphone face: dark v2_new_toolbar_unmute_voip\n  main application header: color "
      "#C15E7A/#C15E7A@1.00\n  kit theme 5, appearance system (user 0)\n",
      "> theme-lock marquee\n  theme changed: every window redrawn\n  display theme 7 (locked), selected 5 rose\n"
      "  video frame: gradient [#F1F4F6/#4E1818@1.00, #F1F4F6/#102E53@1.00]\n",
      "> theme-lock 8\n  theme changed: every window redrawn\n  display theme 7 (locked)",
      // Already custom: locked, nothing redrawn.
      "> theme-lock custom\n  display theme 7 (locked), selected 5 rose\n",
      "> theme-unlock\n  theme changed: every window redrawn\n  display theme 5 (following), selected 5 rose\n",
      "> appearance dark\n  appearance NSAppearanceNameDarkAqua (user 2)\n",
      "> appearance 3\n  appearance NSAppearanceNameDarkAqua (user 2)\n",
      "> appearance light\n  appearance NSAppearanceNameAqua (user 1)\n",
      // Any other policy value is classic.
      "> color-theme 9\n  theme changed: every window redrawn\n  display theme 2 (following), selected 2 classic\n",
  };
  for (const char* block : expected) EXPECT_NE(output.find(block), std::string::npos) << block;
  EXPECT_EQ(output.find("usage:"), std::string::npos);
}

TEST(VeltHostThemeTest, UnknownNamesAreUsageErrors) {
  VeltHostRun run = runVeltHostScript("theme-lock bogus\nappearance sideways\ncolor-theme\ntheme-unlock now\n");
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);
  for (const char* usage : {"usage: theme-lock", "usage: appearance", "usage: color-theme", "usage: theme-unlock"})
    EXPECT_NE(run.output.find(usage), std::string::npos) << usage;
  EXPECT_EQ(run.output.find("display theme"), std::string::npos);
}
