/*
 * Plays one script that adds two background pictures and removes them through their tiles, then
 * searches the printed output. The pictures are written to a scratch folder first, because the
 * script hands their paths to the open panel. The commands share the state of one run, so their
 * order matters: the box ticked for the first removal decides how the second one behaves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ImageIO/ImageIO.h"
#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The user adds a picture, points at its tile, removes it through the
// confirmation (Cancel first, then Delete with "do not ask" ticked), and the
// next removal, by the keyboard on the focused remove button, goes ahead
// without asking.
TEST(VeltHostEffectsTilesTest, RemovingABackgroundThroughItsTile) {
  ScratchFolder dir;
  // The file stem becomes the tile's name, which is how the later commands and checks refer to
  // each picture.
  auto first = dir / "tile-one.png", second = dir / "tile-two.png";
  for (const auto& path : {first, second})
    ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{320, 180, std::vector<std::uint8_t>(320 * 180 * 4, 90)}, path.string()));
  // Cancel leaves asking switched on although the box was ticked. The choice takes effect with
  // Delete, so the space key then removes tile-two with no alert-click after it.
  VeltHostRun run = runVeltHostScript(
      "effects-answer IsVideoVirtualBkgndEnabled 1\n"
      "effects-answer IsAddVirtualBkgndVisible 1\n"
      "effects-answer IsAddVirtualBkgndEnabled 1\n"
      "effects-answer IsSupportSmartVirtualBackground 1\n"
      "effects-answer IsVirtualBkgndDeletable 1\n"
      "effects-page\n"
      "effects-click Backgrounds Add\n"
      "open-panel choose " +
      first.string() +
      "\n"
      "effects-click Backgrounds Add\n"
      "open-panel choose " +
      second.string() +
      "\n"
      "effects-page\n"
      "effects-hover Backgrounds tile-one\n"
      "effects-hover none\n"
      "effects-remove tile-one\n"
      "alert-check\n"
      "alert-click Cancel\n"
      "effects-remove tile-one\n"
      "alert-click Delete\n"
      "effects-focus Backgrounds tile-two remove\n"
      "key space\n"
      "effects-page\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  // Positions count the none tile first: none 1, Add 2, tile-one 3, tile-two 4. The 320x180
  // picture scales by 0.7 to 224x126 and keeps its shape.
  const char* expected[] = {
      "    add \"Add\" tip \"LN_AddVBImage_91939\" (2 of 4)\n      mask no, gradient fill no border no, role "
      "\"AXButton\", label \"Add, 2 of 4\"",
      "> effects-remove tile-one\n  confirmation \"LN_VBDeletItem_163539\", do not ask clear, attached to the page's "
      "window",
      "> alert-check\n  confirmation \"LN_VBDeletItem_163539\", do not ask ticked",
      "> alert-click Cancel\n  no confirmation\n  ask before deleting: yes\n",
      "> effects-remove tile-one\n  confirmation \"LN_VBDeletItem_163539\", do not ask ticked",
      "> alert-click Delete\n  no confirmation\n  ask before deleting: no\n",
      "> effects-focus Backgrounds tile-two remove\n  remove button focused, shown\n",
      "> key space\n  pressed in another window\n",
      // The thumbnail fills the tile; no avatar banner without the realistic-avatar switch.
      "    image \"tile-one\" reads \"LN_Backgrounds_770243, tile-one\" (3 of 4)\n      badge no, remove button no, "
      "role "
      "\"\", label \"LN_Backgrounds_770243, tile-one\", value \"3 of 4\", help \"\"\n      shows tile-one.png 224x126 "
      "(resizeAspectFill), alpha 1\n",
      "  avatar banner: not offered\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
  // Earlier output names both tiles, so the search starts at the last page, printed after both
  // removals.
  auto last = run.output.rfind("> effects-page");
  EXPECT_EQ(run.output.find("tile-one", last), std::string::npos);
  EXPECT_EQ(run.output.find("tile-two", last), std::string::npos);
}

}  // namespace
