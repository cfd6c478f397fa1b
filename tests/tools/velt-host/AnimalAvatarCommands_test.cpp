/*
 * Runs one script through velt-host and looks for fragments of what it prints. Each fragment is
 * searched for on its own from the start of the output, so their order in the list is not checked.
 * The fragments that begin with "> " tie a result to the command that printed it.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

namespace {

// The user picks an animal avatar whose data is missing; the download ends
// and it is applied; the footer keeps it for all future meetings.
TEST(VeltHostAnimalAvatarsTest, PickDownloadApplyAndKeep) {
  VeltHostRun run = runVeltHostScript(
      "effects-answer IsAnimal3DAvatarEnabled 1\n"
      "avatars-allowed yes\n"
      "animals-offer 7:1:Fox 7:2:Owl\n"
      "effects-window show\n"
      "effects-page\n"
      "effects-click \"Animal avatars\" Fox\n"
      "animal-downloaded 7 1 1\n"
      "effects-switch \"Animal avatars\"\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  // The state words of a tile are matched as neighbours: "selected downloading data-missing" after
  // the click, then "selected applied reads" after the download, which matches only a line with no
  // further state word printed between "applied" and "reads".
  const char* expected[] = {
      "  section Avatars \"LN_VirtualAvatars_326342\", footer 0.0\n  section \"Animal avatars\", footer 40.0\n",
      "  Animal avatars shown, header read as \"animal avatars\" 1.0 high, keep for all future meetings off\n"
      "    animal \"Fox\" data-missing reads \"LN_VirtualAvatars_326342, Fox\"\n",
      "> effects-click \"Animal avatars\" Fox\n  Animal avatars shown, header read as \"animal avatars\" 1.0 high, "
      "keep for all future meetings off\n    animal \"Fox\" selected downloading data-missing",
      "> animal-downloaded 7 1 1\n  bus fromPT: meeting/reactions/clean-brb-if-needed\n",
      "    animal \"Fox\" selected applied reads",
      "> effects-switch \"Animal avatars\"\n  Animal avatars shown, header read as \"animal avatars\" 1.0 high, keep "
      "for "
      "all future meetings on\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
}

}  // namespace
