#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

namespace {

// A user picks an eyebrow style, an own colour in the shared panel and an
// opacity; the page shows the colour row with them.
TEST(VeltHostStudioTest, EyebrowsStyleOwnColourAndOpacity) {
  VeltHostRun run = runVeltHostScript(
      "studio-effects on\n"
      "avatar-applied no\n"
      "studio-styles eyebrows 2\n"
      "effects-window show\n"
      "effects-page\n"
      "effects-click Eyebrows 2\n"
      "effects-click Eyebrow colours 6\n"
      "color-panel pick pattern\n"
      "color-panel pick #102030\n"
      "effects-slider Eyebrow colours 80\n"
      "effects-page\n"
      "color-panel close\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "    1 \"LN_None_75803\" selected [LN_Eyebrows_189569, LN_None_75803 (1 of 3)]\n",
      "> effects-click Eyebrow colours 6\n  colour panel visible at (",
      "level 101, owned",
      "sRGBColor = nil, return",
      "    2 \"eyebrows 1\" selected",
      "    6 \"LN_Select_Own_Color_189569\" #102030/#102030@1.00 selected",
      "    slider 80 \"LN_Eyebrow_Opacity_Acc_189569\"\n",
      "> color-panel close\n  colour panel hidden",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
}

TEST(VeltHostStudioTest, DisabledSwatchesShowTheirTip) {
  VeltHostRun run = runVeltHostScript(
      "studio-effects on\n"
      "studio-styles lip 1\n"
      "avatar-applied yes\n"
      "effects-window show\n"
      "effects-page\n");
  SCOPED_TRACE(run.output);
  EXPECT_NE(run.output.find("    2 \"LN_Ruby_189569\" #730302/#730302@1.00 disabled "
                            "(LN_DisableStudioEffectsForUsingAvatar_650330)"),
            std::string::npos);
  EXPECT_NE(run.output.find("    1 \"LN_None_75803\" selected disabled [LN_Lip_Color_189569"), std::string::npos);
}

}  // namespace

namespace {

// Sections go by the names a user reads on the page, the ones of two words
// in quotes; a slider takes no value past its ends.
TEST(VeltHostStudioTest, SectionsGoByTheNamesAUserReads) {
  VeltHostRun run = runVeltHostScript(
      "studio-effects on\n"
      "avatar-applied no\n"
      "studio-styles eyebrows 2\n"
      "effects-window show\n"
      "effects-page\n"
      "effects-click Eyebrows \"eyebrows 2\"\n"
      "effects-click \"Eyebrow colours\" 3\n"
      "effects-slider \"Eyebrow colours\" 101\n"
      "effects-slider \"Eyebrow colours\" 40\n"
      "effects-switch \"Studio effects footer\"\n"
      "effects-page\n");
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the slider refused 101
  const char* expected[] = {
      "  section Video, footer 0.0\n    header \"Video\", \"LN_VideoSetting_Trouble_Desc_420123\"",
      "\n  section Appearance \"LN_Appearance_643379\", footer 0.0\n",
      "  section \"Studio effects\" \"LN_StudioEffects_1319141\", footer 0.0\n  section Eyebrows "
      "\"LN_Eyebrows_189569\"",
      "  section \"Studio effects footer\", footer 40.0\n",
      "  section \"Video\"\n  section \"Appearance\" header \"LN_Appearance_643379\"\n",
      // Scrolled to, the footer is made (and its making logged) before the slider refuses.
      "> effects-slider \"Eyebrow colours\" 101\n  the slider goes from 0 to 100\n",
      "\n> effects-slider \"Eyebrow colours\" 40\n",
      "    switch \"LN_Apply_189569\" on yes",
      "    3 \"eyebrows 2\" selected",
      "    3 \"LN_Soft_Brown_189569\" #885C51/#885C51@1.00 selected",
      "    slider 40 \"LN_Eyebrow_Opacity_Acc_189569\"\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
  EXPECT_EQ(run.output.find("VLStudioEffect"), std::string::npos);
  EXPECT_EQ(run.output.find("section \"\""), std::string::npos);
}

}  // namespace
