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
class VeltHostAvatarCreatorTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The steps after the editor opened for a new avatar, in a home of their own.
  VeltHostRun runInEditor(const std::string& steps) {
    char home[] = "/tmp/velt-home-XXXXXX";
    if (!::mkdtemp(home)) return {};
    VeltHostRun run = runVeltHostScript("home " + std::string(home) +
                                            "\n"
                                            "avatars-allowed yes\n"
                                            "avatar-elements\n"
                                            "effects-window show\n"
                                            "default-parts-downloaded 1\n"
                                            "avatar-window\n" +
                                            steps,
                                        {}, GetParam());
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return run;
  }
};

TEST_P(VeltHostAvatarCreatorTest, BuildApplyAndFindTheAvatarWithItsThumbnail) {
  VeltHostRun run = runInEditor(
      "avatar-tab LN_Human_Avatar_Hair_351270\n"
      "avatar-pick Long\n"
      "avatar-element missing 11 3\n"
      "avatar-tab LN_Human_Avatar_Clothing_351270\n"
      "avatar-pick Hoodie\n"
      "avatar-element-downloaded 11 3 1\n"
      "avatar-click Cancel\n"
      "avatar-click keep\n"
      "avatar-click Apply\n"
      "effects-page\n");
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

// The block a command printed, from its "> " line to the next command's.
std::string printedBy(const std::string& output, const std::string& command, std::size_t& from) {
  auto start = output.find("> " + command + "\n", from);
  if (start == std::string::npos) return {};
  auto end = output.find("\n> ", start + 1);
  from = end;
  return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// An edit whose thumbnail cannot be written (the folder takes no file, as
// on a full disk) is not saved: the avatar keeps its picture and the save
// logs its failure. With room again the same edit is saved, with a new one.
TEST_P(VeltHostAvatarCreatorTest, AnEditOnAFullDiskKeepsTheAvatarsPicture) {
  const std::string edit =
      "avatar-edit cartoon avatar 1\n"
      "avatar-tab LN_Human_Avatar_Hair_351270\n"
      "avatar-pick Long\n";
  VeltHostRun run = runInEditor(
      "avatar-click Apply\n"
      "avatars-data-ready 1:1\n" +
      edit +
      "avatar-folder full\n"
      "avatar-click Apply\n"
      "avatar-folder writable\n" +
      edit + "avatar-click Apply\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  std::size_t at = 0;
  const std::string created = printedBy(run.output, "avatar-click Apply", at);
  const std::string full = printedBy(run.output, "avatar-click Apply", at);
  const std::string roomy = printedBy(run.output, "avatar-click Apply", at);
  const std::string kStore = "  store: 1/1 (14 parts, thumbnail ";
  auto name = created.find(kStore);
  ASSERT_NE(name, std::string::npos);
  const std::string picture = created.substr(name, created.find('\n', name) - name);
  EXPECT_NE(full.find(picture + "\n"), std::string::npos) << "the edited avatar keeps its picture";
  EXPECT_NE(full.find("isSuccess:0 avatar 1/1"), std::string::npos);
  EXPECT_EQ(full.find("isSuccess:1"), std::string::npos);
  EXPECT_NE(roomy.find("isSuccess:1 avatar 1/1"), std::string::npos);
  EXPECT_NE(roomy.find(kStore), std::string::npos);
  EXPECT_EQ(roomy.find(picture + "\n"), std::string::npos) << "saved with a new picture";
}

INSTANTIATE_TEST_SUITE_P(Processes, VeltHostAvatarCreatorTest, ::testing::Values("", "--process meeting --alone"),
                         [](const auto& info) { return std::string(info.param[0] ? "Meeting" : "Main"); });

}  // namespace
