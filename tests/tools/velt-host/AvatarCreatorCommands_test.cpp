#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

#include "support/VeltHostRun.h"

namespace {

// In either process the user builds an avatar in the real editor: a tab, a
// pick, a missing element that arrives, Cancel's prompt kept, then Apply.
// The avatar is stored with its thumbnail, a PNG in the avatar folder, and
// the Avatars section lists it.
class VeltHostAvatarCreatorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(VeltHostAvatarCreatorTest, BuildApplyAndFindTheAvatarWithItsThumbnail) {
  char home[] = "/tmp/velt-home-XXXXXX";
  ASSERT_NE(::mkdtemp(home), nullptr);
  VeltHostRun run = runVeltHostScript(
      "home " + std::string(home) + "\n"
      "avatars-allowed yes\n"
      "avatar-elements\n"
      "effects-window show\n"
      "default-parts-downloaded 1\n"
      "avatar-window\n"
      "avatar-tab LN_Human_Avatar_Hair_351270\n"
      "avatar-pick Long\n"
      "avatar-element missing 11 3\n"
      "avatar-tab LN_Human_Avatar_Clothing_351270\n"
      "avatar-pick Hoodie\n"
      "avatar-element-downloaded 11 3 1\n"
      "avatar-click Cancel\n"
      "avatar-click keep\n"
      "avatar-click Apply\n"
      "effects-page\n",
      {}, GetParam());
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "> avatar-window\n  avatar window: shown, scene 2, over the page window, key; cartoon editor for avatar -1/-1\n"
      "  tabs: LN_Human_Avatar_Skin_351270*, LN_Human_Avatar_Face_351270,",
      "    Light: element, selected\n",
      "  store: no avatars\n  avatar folder: none\n",
      "> avatar-pick Long\n",
      "12: (12, 2)",
      "    Hoodie: element, selected, spinner\n",
      "> avatar-element-downloaded 11 3 1\n",
      "11: (11, 3), 12: (12, 2)",
      "  prompt \"LN_Human_Avatar_Sure_Exit_Tip_464490\"\n",
      "> avatar-click Apply\n",
      "  no avatar window\n  store: 1/1 (14 parts, thumbnail human_avatar_",
      "  avatar folder: human_avatar_",
      "    cartoon \"cartoon avatar 1\" selected applied editable",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
}

INSTANTIATE_TEST_SUITE_P(Processes, VeltHostAvatarCreatorTest, ::testing::Values("", "--process meeting --alone"),
                         [](const auto& info) { return std::string(info.param[0] ? "Meeting" : "Main"); });

}  // namespace
