#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ImageIO/ImageIO.h"
#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The stand-alone window as a user opens it twice, asks for a tab and closes
// it; a camera start for a share re-applies nothing.
TEST(VeltHostEffectsTest, WindowStateAndCameraStart) {
  VeltHostRun run = runVeltHostScript(
      "effects-window show\n"
      "effects-window vb\n"
      "effects-state\n"
      "camera-started 2\n"
      "camera-started 0\n"
      "effects-window close\n"
      "effects-state\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "> effects-window show\n  effects window visible, frame (",
      "> effects-window vb\n  effects window visible",
      "page scene 2 on screen, tab 1,",
      "  VLSTVirtualEffectsMgr\n",
      "  isVideoVBEnable = false\n",
      "> camera-started 2\n  render view none\n  nothing re-applied\n",
      "> effects-window close\n  no effects window\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
}

// A meeting process's published value reaches the main copy's answer.
TEST(VeltHostEffectsTest, PublishedImmersiveValueChangesTheAnswer) {
  VeltHostRun run = runVeltHostScript(
      "effects-window show\n"
      "publish toPT xproc-value/meeting/video/vb/immersive-disable {\"value\": true}\n"
      "effects-state\n");
  SCOPED_TRACE(run.output);
  EXPECT_NE(run.output.find("  isImmersiveDisableVB = true\n"), std::string::npos);
  // Two reloads as the page appears, one for the published value.
  EXPECT_NE(run.output.find("page scene 2 on screen, tab 0, 3 reloads"), std::string::npos);
}

// An app hands in an image, the grid shows it applied, and the user deletes it.
TEST(VeltHostEffectsTest, AnAppsImageIsAddedShownAndDeleted) {
  ScratchFolder dir;
  auto path = dir / "velt-host-vb.png";
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{320, 180, std::vector<std::uint8_t>(320 * 180 * 4, 60)}, path.string()));
  VeltHostRun run = runVeltHostScript("vapp-vb " + path.string() +
                                      " Sunset ev1\n"
                                      "vapp-vb /etc/hostname Note ev2\n"
                                      "effects-backgrounds\n"
                                      "effects-delete Sunset\n"
                                      "effects-backgrounds\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  EXPECT_NE(run.output.find("> vapp-vb " + path.string() + " Sunset ev1\n  no answer to the app\n"), std::string::npos);
  EXPECT_NE(run.output.find("  app told: OnVirtualBackgroundSet 0 ev2\n"), std::string::npos);
  EXPECT_NE(run.output.find("  image \"Sunset\" selected"), std::string::npos);
  EXPECT_NE(run.output.find("> effects-delete Sunset\n  removed\n"), std::string::npos);
  auto last = run.output.rfind("> effects-backgrounds");
  EXPECT_EQ(run.output.find("\"Sunset\"", last), std::string::npos);
}

// The user adds a picture from disk through the Add tile and sees it applied.
TEST(VeltHostEffectsTest, AddingAnImageFromThePage) {
  ScratchFolder dir;
  auto path = dir / "velt-host-page.png";
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{320, 180, std::vector<std::uint8_t>(320 * 180 * 4, 60)}, path.string()));
  VeltHostRun run = runVeltHostScript(
      "effects-answer IsVideoVirtualBkgndEnabled 1\n"
      "effects-answer IsAddVirtualBkgndVisible 1\n"
      "effects-answer IsAddVirtualBkgndEnabled 1\n"
      "effects-answer IsSupportSmartVirtualBackground 1\n"
      "effects-page\n"
      "effects-click Backgrounds Add\n"
      "open-panel choose " +
      path.string() +
      "\n"
      "effects-page\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  EXPECT_NE(run.output.find("  section Backgrounds \"LN_Backgrounds_770243\", footer 40.0\n"
                            "    none \"LN_None_75803\" selected (1 of 2)\n"),
            std::string::npos);
  auto stem = path.stem().string();
  EXPECT_NE(
      run.output.find("    image \"" + stem + "\" selected reads \"LN_Backgrounds_770243, " + stem + "\" (3 of 3)"),
      std::string::npos);

  // A script that ends while the picture is still read on a worker: velt-host
  // lets the worker and what it posts to the main queue finish before it
  // tears down, and exits cleanly.
  VeltHostRun ended = runVeltHostScript(
      "effects-answer IsVideoVirtualBkgndEnabled 1\n"
      "effects-answer IsAddVirtualBkgndVisible 1\n"
      "effects-answer IsAddVirtualBkgndEnabled 1\n"
      "effects-page\n"
      "effects-click Backgrounds Add\n"
      "open-panel choose " +
      path.string() + "\n");
  SCOPED_TRACE(ended.output);
  EXPECT_TRUE(ended.exitedCleanly);
}

}  // namespace
