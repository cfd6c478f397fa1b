/*
 * Walks a meeting process through making an avatar from a picture, by a script whose output is
 * checked in order. The test writes a small PNG, hands its path to the script's open panel, and
 * follows the window from its first screen through a refusal, a chosen image and the editor to
 * Apply. The host's answers come from pg-create and avatar-downloaded lines, so where these stand
 * in the script decides which screen comes next.
 */
#include <gtest/gtest.h>

#include <string>

#include "ImageIO/ImageIO.h"
#include "VeltHostScripts.h"

namespace {

// A meeting's photo-generated screens in the avatar window the create tile
// opens: a picture refused, a file chosen instead, the avatar made from it
// reaching the editor once its data has arrived, Apply storing it; then,
// with no camera, the window opened again and closed by its button.
TEST(VeltHostPhotoGeneratedTest, ARefusedPictureThenAChosenImageEndsInTheEditor) {
  ScratchFolder folder("velt-pg");
  ASSERT_TRUE(folder.made());
  // Four bytes for each pixel, 64 * 48 * 4 = 12288 in all. The size matters more than the grey
  // content: "64 x 48" in the output identifies this file, while the camera's picture arrives as
  // 496 x 279.
  ImageIOBitmap face{64, 48, std::vector<std::uint8_t>(64 * 48 * 4, 0x80)};
  ASSERT_TRUE(ImageIOWritePNG(face, (folder / "face.png").string()));
  bool clean = false;
  // Each pg-create line comes before the click it answers: "refuse 1" meets Use picture and "ok"
  // meets Use image. A successful answer alone leaves the screen being built; the avatar 1/1 opens
  // in the editor only after avatar-downloaded. The camera is removed after Apply has closed the
  // window, so the second opening starts without one.
  auto output = runMeetingScript(afterStartUp("home " + (folder / "home").string() +
                                              "\n"
                                              "avatars-allowed yes\n"
                                              "avatar-elements\n"
                                              "photo-generated on\n"
                                              "meeting-camera cam-9 Desk Camera\n"
                                              "devices\n"
                                              "effects-window show\n"
                                              "default-parts-downloaded 1\n"
                                              "effects-click Avatars LN_Human_Avatar_Create_Your_Avatar_351270\n"
                                              "avatar-window\n"
                                              "pg-create refuse 1\n"
                                              "avatar-click Take picture\n"
                                              "avatar-click Use picture\n"
                                              "avatar-click Select image\n"
                                              "open-panel choose " +
                                              (folder / "face.png").string() +
                                              "\n"
                                              "avatar-window\n"
                                              "pg-create ok\n"
                                              "avatar-click Use image\n"
                                              "avatar-downloaded 1 1 1\n"
                                              "avatar-window\n"
                                              "avatar-click Apply\n"
                                              "meeting-camera none\n"
                                              "effects-click Avatars LN_Human_Avatar_Create_Your_Avatar_351270\n"
                                              "avatar-window\n"
                                              "avatar-click Close\n"),
                                 clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  // Ends in the middle of a line, so the text joined to it must continue that same line, with
  // either the photo-generated screens or the cartoon editor.
  const std::string window = "  avatar window: shown, scene 2, over the page window, key; ";
  // Order matters because the script echoes avatar-window four times and the initial screen
  // returns after the refusal and on reopening. The avatar reads -1/-1 on the photo-generated
  // screens and 1/1 once the editor has it. Flags go from 0 to 1 with the refusal's error, and to
  // 2 with no camera, when Take picture is disabled.
  expectInOrder(
      output,
      {
          "    the meeting lists: cam-9 \"Desk Camera\" (current)\n",
          "> avatar-window\n" + window +
              "photo-generated screens for avatar -1/-1\n"
              "  screen: initial\n"
              "  flags 0, error none\n"
              "  buttons: LN_Setting_PG_Avatar_Select_image_428912; LN_Setting_PG_Avatar_Build_Avatar_Myself_428912; "
              "LN_Setting_PG_Avatar_Take_Picture_428912;\n",
          "> avatar-click Take picture\n" + window +
              "photo-generated screens for avatar -1/-1\n  screen: picture taken\n",
          "> avatar-click Use picture\n" + window +
              "photo-generated screens for avatar -1/-1\n"
              "  screen: initial\n"
              "  flags 1, error LN_Setting_PG_Avatar_Error_Face_Need_Visible_428912\n",
          "  asked to announce LN_Setting_PG_Avatar_Error_Face_Need_Visible_428912 after 1.0 s\n"
          "  the host received a 496 x 279 picture, not mirrored\n",
          "> avatar-window\n" + window +
              "photo-generated screens for avatar -1/-1\n  screen: image selected\n"
              "  image 64 x 48\n",
          "> avatar-click Use image\n" + window +
              "photo-generated screens for avatar -1/-1\n"
              "  screen: being built, spinner turning\n"
              "  buttons: LN_Setting_PG_Avatar_Style_Avatar_428912 (disabled);\n"
              "  announced: LN_Setting_PG_Avatar_Creating_Avatar_428912\n",
          "  the host received a 64 x 48 picture, as chosen\n",
          // The avatar made reaches the editor once its data is in.
          "> avatar-window\n" + window + "cartoon editor for avatar 1/1\n",
          "> avatar-click Apply\n  no avatar window\n  store: 1/1 (0 parts, thumbnail human_avatar_",
          "> avatar-window\n" + window +
              "photo-generated screens for avatar -1/-1\n"
              "  screen: initial\n"
              "  flags 2, no-camera panel over the preview, error none\n"
              "  buttons: LN_Setting_PG_Avatar_Select_image_428912; LN_Setting_PG_Avatar_Build_Avatar_Myself_428912; "
              "LN_Setting_PG_Avatar_Take_Picture_428912 (disabled);\n",
          "> avatar-click Close\n  no avatar window\n",
      });
}

}  // namespace
