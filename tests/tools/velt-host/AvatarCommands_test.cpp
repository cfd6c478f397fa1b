#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

namespace {

// The user picks a cartoon avatar whose data is missing; its download ends
// and it is applied; the keep switch flips; the create tile fetches the
// default parts, whose arrival opens the editor, which the user closes.
TEST(VeltHostAvatarsTest, PickDownloadKeepAndEditor) {
  VeltHostRun run = runVeltHostScript(
      "avatars-allowed yes\n"
      "avatars-offer cartoon 1:1 1:2\n"
      "effects-window show\n"
      "effects-page\n"
      "effects-click Avatars cartoon avatar 2\n"
      "avatar-downloaded 1 2 1\n"
      "effects-switch Avatars\n"
      "effects-click Avatars LN_Human_Avatar_Create_Your_Avatar_351270\n"
      "default-parts-downloaded 1\n"
      "editor close\n"
      "avatars-allowed no\n"
      "effects-page\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "  section Backgrounds \"LN_Backgrounds_770243\", footer 0.0\n"
      "  section Avatars \"LN_VirtualAvatars_326342\", footer 40.0\n",
      "  Avatars shown, keep for all future meetings off\n    none \"LN_None_75803\" selected applied\n"
      "    create \"LN_Human_Avatar_Create_Your_Avatar_351270\" data-missing\n"
      "    cartoon \"cartoon avatar 1\" editable data-missing\n",
      "> effects-click Avatars cartoon avatar 2\n  Avatars shown, keep for all future meetings off\n"
      "    none \"LN_None_75803\" applied\n",
      "    cartoon \"cartoon avatar 2\" selected downloading editable data-missing\n",
      "> avatar-downloaded 1 2 1\n  bus fromPT: meeting/reactions/clean-brb-if-needed\n",
      "    cartoon \"cartoon avatar 2\" selected applied editable\n",
      "> effects-switch Avatars\n  Avatars shown, keep for all future meetings on\n",
      "> default-parts-downloaded 1\n",
      "  avatar editor open on -1/-1\n",
      "> editor close\n  Avatars shown, keep for all future meetings on\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
  auto closed = run.output.find("> editor close");
  EXPECT_EQ(run.output.substr(closed, run.output.find("\n> ", closed + 1) - closed).find("editor open"),
            std::string::npos);
  // Without avatars the page has no avatars section.
  auto last = run.output.rfind("> effects-page");
  EXPECT_EQ(run.output.find("section Avatars", last), std::string::npos);
}
}  // namespace
