#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ImageIO/ImageIO.h"
#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The picture the user picks and the service's seed for the wizard, in the
// folder; the picture's path, empty when it could not be written.
std::string seedWalk(ScratchFolder& dir) {
  auto photo = (dir / "photo.png").string();
  if (!ImageIOWritePNG(ImageIOBitmap{640, 480, std::vector<std::uint8_t>(640 * 480 * 4, 90)}, photo)) return {};
  std::ofstream(dir / "seed.json")
      << R"({"defaultPreview": {"fileId": "style-default", "path": ""}, "model": "downloaded"})";
  return photo;
}

// The wizard the create tile opens, walked by the user through every step
// in each process: a refused picture (step 3) and Try again, an uploaded
// file previewed and sent, the likeness check passed, the photo's outfit,
// a failed generation and Try again, the result, the ready preview, Apply.
// The avatar is the user's and the photo file is gone. A meeting process is
// always in a meeting, where step 1 keeps Continue off: there the appearance
// step's report is played.
class VeltHostRealisticAvatarWalkTest : public ::testing::TestWithParam<bool> {};

TEST_P(VeltHostRealisticAvatarWalkTest, EveryStepToApply) {
  const bool meeting = GetParam();
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  const auto photo = seedWalk(dir);
  ASSERT_FALSE(photo.empty());
  const std::string script =
      std::string(meeting ? "" : "ps-default camera built-in-camera\n") +
      "clock virtual\n"
      "home " +
      (dir / "home").string() +
      "\n"
      "avatars-allowed yes\n"
      "avatar-elements\n"
      "realistic on\n"
      "ra-host device-support yes\n"
      "ra-host seed " +
      (dir / "seed.json").string() +
      "\n"
      "effects-window show\n"
      "default-parts-downloaded 1\n"
      "effects-click Avatars LN_Human_Avatar_Create_Your_Avatar_351270\n"
      "avatar-window\n"
      "ra\n" +
      (meeting ? "ra-report chooseAvatarViewControllerDidSelectRealistic\n" : "ra-click Continue\n") +
      "camera-frame built-in-camera camera-frame.png\n"
      "ra-host face no_face_obstruction\n"
      "ra-click Take photo\n"
      "ra-click Try again\n"
      "ra-host face pass\n"
      "ra-click Upload photo\n"
      "open-panel choose " +
      photo +
      "\n"
      "ra-click Continue\n"
      "ra-click Start\n"
      "ra-host verify 1\n"
      "advance 1\n"
      "ra-host verify 1\n"
      "advance 1\n"
      "ra-click Continue\n"
      "ra-click Create avatar\n"
      "ra-host generated 0\n"
      "ra-click Try again\n"
      "ra-host generated 1\n"
      "ra-host preview-ready\n"
      "ra-click Apply\n"
      "ra-facade\n"
      "avatar-window\n";
  bool clean = false;
  auto output = meeting ? runMeetingScript(script, clean) : runScript(script, clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  const std::string flow = meeting ? "VLRACreationFlowController (meeting process): "
                                   : "VLSTRealisticAvatarCreationFlowController (main process): ";
  const std::string st = meeting ? "VLRA" : "VLSTRealisticAvatar";
  expectInOrder(
      output,
      {
          "> avatar-window\n  avatar window: shown, scene 2, over the page window, key; realistic flow for avatar "
          "-1/-1\n",
          "> ra\n  " + flow + "step 1, \"LN_Select_Avatar_Appearance_1034845\", bar stage 0 state 2\n",
          meeting ? "  Continue disabled\n" : "  Continue enabled\n",
          "  " + flow + "step 2, \"LN_RA_Provide_A_Photo_1107967\", bar stage 1 state 2\n",
          "UploadPhotoViewController: information tip",
          // The refused picture: the photo error page, and back.
          "> ra-click Take photo\n  " + flow + "step 3,",
          "  tip shown, icon setting_realistic_avatar_red_error, \"LN_RA_Photo_Face_Blocked_1034845\"",
          "> ra-click Try again\n  " + flow + "step 2,",
          "> open-panel choose ",
          "> ra-click Continue\n  " + flow + "step 5, \"LN_RA_Match_Your_Likeness_1107967\", bar stage 2 state 2\n",
          ".png, png 640x480\n",
          st + "VerifyIdentityViewController: status 0 (start)\n",
          "> ra-click Start\n",
          "status 1 (verifying)\n",
          "> ra-click Continue\n  " + flow + "step 6, \"LN_RA_Select_Avatar_Outfit_1107967\", bar stage 3 state 2\n",
          "    1 \"LN_RA_Photo_Outfit_1107967\", selected, caption;",
          "> ra-click Create avatar\n  " + flow + "step 7,",
          "generated 1/1, failed from step 0\n",
          "  animation spin transform.rotation.z",
          "> ra-host generated 0\n  " + flow + "step 9,",
          "failed from step 7\n",
          "  tip shown, icon setting_realistic_avatar_red_error, \"LN_RA_Creation_Failed_1107967\"",
          "> ra-click Try again\n  " + flow + "step 7,",
          "generated 1/2, failed from step 7\n",
          "> ra-host generated 1\n  " + flow + "step 8, \"LN_RA_Custom_Avatar_Preview_1107967\"",
          "  veil up",
          "> ra-host preview-ready\n",
          "  veil gone\n",
          "  Apply \"LN_Realistic_Avatar_Apply_1034845\" shown enabled",
          "> ra-click Apply\n  no creation flow; its last photo human_avatar_",
          ".png (gone)\n",
          // Try again generated a second avatar; Apply made it the current one.
          meeting ? "  current avatar 1/2 (0)," : "  current avatar 1/2,",
          "> avatar-window\n  no avatar window\n",
      });
}

// Leaving the wizard in the avatar window: Escape past step 1 closes the
// window and the photo file goes; the close button; the cartoon choice hands
// the window to the editor.
TEST_P(VeltHostRealisticAvatarWalkTest, EscapeCloseAndTheCartoonChoice) {
  const bool meeting = GetParam();
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  const auto photo = seedWalk(dir);
  ASSERT_FALSE(photo.empty());
  const std::string create = "effects-click Avatars LN_Human_Avatar_Create_Your_Avatar_351270\n";
  const std::string script = "home " + (dir / "home").string() +
                             "\n"
                             "avatars-allowed yes\n"
                             "avatar-elements\n"
                             "realistic on\n"
                             "ra-host device-support yes\n"
                             "ra-host seed " +
                             (dir / "seed.json").string() +
                             "\n"
                             "effects-window show\n"
                             "default-parts-downloaded 1\n" +
                             create +
                             "ra-report chooseAvatarViewControllerDidSelectRealistic\n"
                             "ra-click Upload photo\n"
                             "open-panel choose " +
                             photo +
                             "\n"
                             "ra-click Continue\n"
                             "ra-key escape\n"
                             "avatar-window\n" +
                             create +
                             "ra-click Close\n"
                             "avatar-window\n" +
                             create +
                             "ra-click Cartoon\n"
                             "ra-click Continue\n"
                             "avatar-window\n";
  bool clean = false;
  auto output = meeting ? runMeetingScript(script, clean) : runScript(script, clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  expectInOrder(output, {
                            "> ra-click Continue\n",
                            "step 5,",
                            ".png, png 640x480\n",
                            "> ra-key escape\n  no creation flow; its last photo human_avatar_",
                            ".png (gone)\n",
                            "> avatar-window\n  no avatar window\n",
                            "> ra-click Close\n  no creation flow",
                            "> avatar-window\n  no avatar window\n",
                            "> ra-click Cartoon\n",
                            "    Cartoon: enabled, selected",
                            "> ra-click Continue\n  no creation flow",
                            "> avatar-window\n  avatar window: shown, scene 2, over the page window, key; cartoon "
                            "editor for avatar -1/-1\n",
                        });
}

INSTANTIATE_TEST_SUITE_P(Processes, VeltHostRealisticAvatarWalkTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Meeting" : "Main"); });

}  // namespace
