/*
 * Plays one scripted session of the avatar photo step in two kinds of velt-host process and holds
 * both printouts to the same expectations. Each test runs the script from photoScript in a scratch
 * folder and hands the output to expectPhotoStep. The processes differ in whether a default camera
 * is set first and in the view controller name they print, so those two are parameters.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {

// One script for both processes: the photo step alone, a refused and an
// accepted still, the camera menu, the virtual-camera warning, an upload
// through the sheet, and the panel opened, clicked around and closed.
std::string photoScript(const std::string& folder, const std::string& defaultCamera) {
  // The first part is either a whole command line with its newline or empty, so ra-page 2 starts a
  // line in both cases. Nothing writes none.png to the folder, which is why the chosen upload ends
  // in a report with no photo.
  return defaultCamera +
         "ra-page 2\n"
         "camera-frame built-in-camera camera-frame.png\n"
         "ra-host face no_face_obstruction\n"
         "ra-click Take photo\n"
         "ra-host face pass\n"
         "ra-click Take photo\n"
         "ra-click camera\n"
         "ra-menu Select a Camera\n"
         "ra-host virtual-camera built-in-camera yes\n"
         "ra-page 2\n"
         "ra-click Take photo\n"
         "ra-host virtual-camera built-in-camera no\n"
         "ra-page 2\n"
         "ra-click Upload photo\n"
         "open-panel choose " +
         folder +
         "/none.png\n"
         "ra\n"
         "ra-click settings\n"
         "ra-panel\n"
         "ra-panel-click inside\n"
         "ra-panel-click anchor\n"
         "ra-click settings\n"
         "ra-panel-click host 600 400\n"
         "ra-click settings\n"
         "ra-panel-key escape\n";
}

// Order carries meaning here: Take photo is clicked three times with the same echo, and only the
// place in the list ties the first click to the blocked face, the second to the photo taken and
// the third to the disabled button. A command added to photoScript needs its expected lines at the
// matching place.
void expectPhotoStep(const std::string& output, const std::string& step) {
  expectInOrder(
      output,
      {
          "> ra-page 2\n  " + step +
              ": information tip \"LN_Setting_AI_Avatar_Info_Tip_1107967\"; Take photo enabled, "
              "Upload photo enabled; panel never opened\n  reported: nothing\n",
          "> ra-click Take photo\n",
          "  reported: DidVerifyPhotoFailed 64x36 \"LN_RA_Photo_Face_Blocked_1034845\";\n",
          "> ra-click Take photo\n",
          "DidTakePhoto 64x36;\n",
          "> ra-click camera\n",
          "  camera menu shown: [Select a Camera (header)]",
          "> ra-menu Select a Camera\n  \"Select a Camera\" cannot be chosen in the menu\n",
          "> ra-page 2\n  " + step +
              ": warning tip \"LN_RA_Virtual_Camera_Not_Supported_1034845\"; Take photo "
              "disabled, Upload photo disabled;",
          "> ra-click Take photo\n  Take photo is disabled\n",
          "> ra\n",
          "reported: DidVerifyPhotoFailed no photo \"LN_RA_Photo_Unable_Verify_Photo_1034845\";\n",
          "> ra-click settings\n",
          "panel shown\n",
          "> ra-panel\n  appearance panel visible at ",
          " 280 x 136 (width 280), parent step 2, host step 2, monitor yes\n"
          "    \"Touch up my appearance\" enabled\n",
          "  focus order: \"Touch up my appearance\" \"LN_AdjustLowLight_167945\" \"LN_Setting_Auto_Framing_923864\"\n",
          "> ra-panel-click inside\n  appearance panel visible",
          "> ra-panel-click anchor\n  appearance panel visible",
          "> ra-click settings\n",
          "panel closed\n",
          "> ra-panel-click host 600 400\n  appearance panel hidden",
          "> ra-panel-key escape\n  appearance panel hidden",
      });
  // The two refusals (the header, the disabled button) are the script's
  // only failing commands; it ran to its end.
  EXPECT_NE(output.find("> ra-panel-key escape\n"), std::string::npos);
}

// The ps-default line has to come before the page is opened. clean is not asserted, since the
// script holds commands that are refused.
TEST(VeltHostRealisticAvatarPhotoTest, ThePhotoStepAndItsPanelInTheMainProcess) {
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  bool clean = false;
  auto output = runScript(photoScript(dir.path().string(), "ps-default camera built-in-camera\n"), clean);
  SCOPED_TRACE(output);
  expectPhotoStep(output, "VLSTRealisticAvatarUploadPhotoViewController");
}

// No default camera is set here, yet the tips, reports and panel lines expected are the same; only
// the class name differs.
TEST(VeltHostRealisticAvatarPhotoTest, ThePhotoStepAndItsPanelInAMeetingProcess) {
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  bool clean = false;
  auto output = runMeetingScript(photoScript(dir.path().string(), ""), clean);
  SCOPED_TRACE(output);
  expectPhotoStep(output, "VLRAUploadPhotoViewController");
}

}  // namespace
