#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "support/VeltHostRun.h"

namespace {

// In a meeting process the user opens a cartoon avatar's edit menu,
// duplicates it and deletes the copy; the host's own page gets the mask
// while the editor is open; the web-settings link asks the conference.
TEST(VeltHostAvatarTilesTest, MenuMaskAndWebSettings) {
  char home[] = "/tmp/velt-home-XXXXXX";
  ASSERT_NE(::mkdtemp(home), nullptr);
  VeltHostRun run = runVeltHostScript(
      "init\nstartup\n"
      "home " +
          std::string(home) +
          "\n"
          "avatars-allowed yes\n"
          "avatars-offer cartoon 1:1\n"
          "effects-window show\n"
          "avatar-hover cartoon avatar 1\n"
          "avatar-menu cartoon avatar 1\n"
          "menu-choose LN_Human_Avatar_Duplicate_351270\n"
          "avatar-menu cartoon avatar 2\n"
          "meeting-video on\n"
          "menu-choose Delete\n"
          "web-settings\n"
          "effects-embed\n"
          "editor open\n"
          "mask\n"
          "mask-key w\n"
          "mask-key cmd-w\n"
          "editor close\n"
          "mask\n",
      {}, "--process meeting --alone");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "> avatar-hover cartoon avatar 1\n  edit button shown, last-used badge hidden\n",
      "> avatar-menu cartoon avatar 1\n  menu\n    Edit (disabled)\n    LN_Human_Avatar_Duplicate_351270\n    ----\n"
      "    Delete\n",
      "    cartoon \"cartoon avatar 2\" editable data-missing\n",
      "> web-settings\n  asked OpenAccountWebPage 5\n",
      "> editor open\n  avatar editor open, mask over the page\n",
      "> mask\n  mask shown, white at alpha 0.5, pointer monitor yes, key monitor yes\n",
      "> mask-key w\n  swallowed by the mask\n",
      "> mask-key cmd-w\n  reaches the page\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
  // The copy is gone again after the delete, which asked nothing.
  auto deleted = run.output.find("> menu-choose Delete");
  ASSERT_NE(deleted, std::string::npos);
  auto after = run.output.substr(deleted, run.output.find("\n> ", deleted + 1) - deleted);
  EXPECT_EQ(after.find("cartoon avatar 2"), std::string::npos);
  EXPECT_EQ(after.find("confirmation"), std::string::npos);
  EXPECT_NE(run.output.find("> mask\n  no mask\n"), std::string::npos);
  // The copy's drawn thumbnail went to the avatar folder of that home.
  EXPECT_TRUE(
      std::filesystem::exists(std::filesystem::path(home) / "Library/Application Support/Velt/data/Custom3DAvatar"));
  std::filesystem::remove_all(home);
}

// In the main process the user duplicates a cartoon avatar (the copy's PNG
// lands in the home), deletes the applied one during a meeting after the
// confirmation, asks the service for the web settings, and signed out
// sees the card whose Learn more opens the article.
TEST(VeltHostAvatarTilesTest, MainProcessTilesWorkOverTheSettingsService) {
  char home[] = "/tmp/velt-home-XXXXXX";
  ASSERT_NE(::mkdtemp(home), nullptr);
  VeltHostRun run = runVeltHostScript(
      "init\nstartup\n"
      "home " +
      std::string(home) +
      "\n"
      "account velt-domain example.test\n"
      "avatars-allowed yes\n"
      "avatars-offer cartoon 1:1 1:2\n"
      "effects-window show\n"
      "avatar-menu cartoon avatar 1\n"
      "menu-choose LN_Human_Avatar_Duplicate_351270\n"
      "effects-click Avatars cartoon avatar 2\n"
      "avatar-downloaded 1 2 1\n"
      "meeting yes\n"
      "avatar-menu cartoon avatar 2\n"
      "menu-choose Delete\n"
      "alert-click LN_Setting_Dele_Avatar_Confirm_483021\n"
      "web-settings\n"
      "signout\n"
      "effects-page\n"
      "learn-more\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "    cartoon \"cartoon avatar 3\" editable data-missing\n",
      "    cartoon \"cartoon avatar 2\" selected applied editable\n",
      "> menu-choose Delete\n  confirmation \"LN_Setting_Dele_Avatar_VideoOnContent_568691\", attached to the page's "
      "window\n",
      "> alert-click LN_Setting_Dele_Avatar_Confirm_483021\n  no confirmation\n",
      "    none \"LN_None_75803\" selected applied\n",
      "> web-settings\n  asked OpenWebPage 4\n  \"Noti_Open_Browser\" posted 1 time(s)\n",
      "  signed-out card \"LN_Gated_Avatar_Title_553850\": \"LN_Gated_Avatar_Info_553850\", link "
      "\"LN_SettingsLearnMore_167323\", sign in shown no\n",
      "> learn-more\n  opened "
      "https://example.test/support/hc/en-us/articles/4642184011917-Using-Avatars-in-meetings-and-webinars\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
  // The copy's thumbnail, drawn from the look, is a PNG in that home.
  const auto folder = std::filesystem::path(home) / "Library/Application Support/Velt/data/Custom3DAvatar";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  std::size_t pngs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) pngs += entry.path().extension() == ".png";
  EXPECT_EQ(pngs, 1u);
  std::filesystem::remove_all(home);
}

}  // namespace
