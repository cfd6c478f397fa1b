#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/VeltHostRun.h"

namespace {

// The editor opens over the page; a category of the store fills its item
// grid; the user picks a picture, hovers another, and picks an element whose
// data is missing, which starts its download; the age effects take larger
// cells, which the Avatars printout shows under the open editor.
TEST(VeltHostAvatarGridTest, PickHoverDownloadAndSizes) {
  char pattern[] = "/tmp/velt-elements-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  VeltHostRun run = runVeltHostScript(
      "avatars-allowed yes\n"
      "avatar-elements " +
      folder +
      "\n"
      "effects-window show\n"
      "effects-click Avatars LN_Human_Avatar_Create_Your_Avatar_351270\n"
      "default-parts-downloaded 1\n"
      "editor grid elements 11 none\n"
      "editor pick T-shirt\n"
      "editor hover Hoodie\n"
      "avatar-element missing 11 2\n"
      "editor pick elements 11 3\n"
      "editor grid effects 20\n"
      "avatar-element downloaded 11 2 1\n");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "> editor grid elements 11 none\n"
      "  item grid: cells of 60.0 points, at most 8 a row, label \"elements 11 LN_WB_List_356934\"\n"
      "    LN_None_75803: none, ring none, picture; VoiceOver \"LN_None_75803, 1 of 6\"\n"
      "    T-shirt: element, ring none, picture; VoiceOver \"T-shirt, 2 of 6\"\n"
      "    elements 11 3: element, ring none, picture; VoiceOver \"elements 11 3, 3 of 6\"\n"
      "    Hoodie: element, ring none, placeholder; VoiceOver \"Hoodie, 4 of 6\"\n"
      "    Jacket: element, ring none, placeholder; VoiceOver \"Jacket, 5 of 6\"\n"
      "    Broken: element, ring none, error; VoiceOver \"Broken, 6 of 6\"\n",
      "> editor pick T-shirt\n  item grid",
      "    T-shirt: element, selected, ring selected, picture;",
      "> editor hover Hoodie\n  item grid",
      "    Hoodie: element, ring hover, placeholder;",
      "> editor pick elements 11 3\n  item grid",
      "    T-shirt: element, ring none, picture;",
      "    elements 11 3: element, selected, ring selected, spinner, veil, picture;",
      "> editor grid effects 20\n"
      "  item grid: cells of 120.0 points, at most 4 a row, label \"effects 20 LN_WB_List_356934\"\n"
      "    Young: effect, ring none, picture; VoiceOver \"Young, 1 of 2\"\n",
      "  avatar editor open on -1/-1\n"
      "  item grid: cells of 120.0 points, at most 4 a row",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
}

}  // namespace
