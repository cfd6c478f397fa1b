#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The main process's pages, each alone in its window: the preview's photo
// and tip and what Continue hands on; the generating turn; the ready veil
// until scene 1 reports (scene 2 does not); the failure message kept on nil.
TEST(VeltHostRAPagesTest, TheMainProcessPagesShowAndReport) {
  bool clean = false;
  auto output = runScript(
      "ra-page 4\n"
      "ra-set taken 640x480\n"
      "ra-click Continue\n"
      "ra-page 7\n"
      "ra width 900\n"
      "ra-page 8\n"
      "ra-click Apply\n"
      "ra-host frame-size 2\n"
      "ra-host preview-ready\n"
      "ra-page 9\n"
      "ra-set none Creation failed\n"
      "ra-set none nil\n"
      "ra-click Try again\n",
      clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  const char* expected[] = {
      "> ra-page 4\n  step 4 VLSTRealisticAvatarPhotoPreviewViewController, page 0,0 684 x ",
      "  photo 640 x 480 in a box at 42,0 600 x 337.5\n"
      "  tip shown, icon setting_realistic_avatar_check_mark, \"LN_RA_Photo_Taken_Successfully_1034845\"",
      "  reported: preview DidContinue 640x480;\n",
      "  animation spin transform.rotation.z by -6.28319 every 1 s, running, about 342,156\n",
      "> ra width 900\n",
      "running, about 450,156\n",
      "  Apply \"LN_Realistic_Avatar_Apply_1034845\" shown disabled without action",
      "  veil up, spinner turning",
      "  reported: DidSave;\n",
      "> ra-host frame-size 2\n  frame size of scene 2\n",
      "> ra-host preview-ready\n  frame size of scene 1\n",
      "  veil gone\n",
      "[AIAvatarCallback] Ready preview received render frame size change, hide loading",
      "  plate BackgroundDarkerNeutral at 42,0 600 x 337.5\n"
      "  tip shown, icon setting_realistic_avatar_red_error, \"Creation failed\"",
      "> ra-click Try again\n",
      "  reported: creation failed DidTryAgain;\n",
  };
  for (const char* fragment : expected) EXPECT_NE(output.find(fragment), std::string::npos) << fragment;
  // Scene 2's report leaves the veil up.
  auto scene2 = output.find("> ra-host frame-size 2");
  ASSERT_NE(scene2, std::string::npos);
  EXPECT_NE(output.find("  veil up", scene2), std::string::npos);
  EXPECT_LT(output.find("  veil up", scene2), output.find("> ra-host preview-ready"));
}

// The meeting process's photo error and ready pages: a refusal without a
// photo keeps the black box, the ready veil goes only with bit 21.
TEST(VeltHostRAPagesTest, TheMeetingProcessPagesFollowTheMeetingWindow) {
  bool clean = false;
  auto output = runMeetingScript(
      "ra-page 3\n"
      "ra-set none The file is too large\n"
      "ra-click Try again\n"
      "ra-page 8\n"
      "ra-host force-update 0x500000\n"
      "ra-host force-update 0x200001\n"
      "ra-page 10\n",
      clean);
  SCOPED_TRACE(output);
  const char* expected[] = {
      "  step 3 VLRAPhotoErrorViewController",
      "  photo none in a box at 42,0 600 x 337.5\n"
      "  tip shown, icon setting_realistic_avatar_red_error, \"The file is too large\"",
      "  reported: photo error DidTryAgain;\n",
      "> ra-host force-update 0x500000\n  force update 0x500000 to 1 target(s)\n",
      "> ra-host force-update 0x200001\n  force update 0x200001 to 1 target(s)\n",
      "  no step 10 (1 to 9)\n",
  };
  for (const char* fragment : expected) EXPECT_NE(output.find(fragment), std::string::npos) << fragment;
  auto first = output.find("> ra-host force-update 0x500000");
  auto second = output.find("> ra-host force-update 0x200001");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(output.substr(first, second - first).find("  veil up"), std::string::npos);
  EXPECT_NE(output.find("  veil gone", second), std::string::npos);
  EXPECT_FALSE(clean);  // the unknown step fails the script
}

}  // namespace
