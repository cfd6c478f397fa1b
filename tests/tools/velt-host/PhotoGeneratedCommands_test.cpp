#include <gtest/gtest.h>

#include <string>

#include "ImageIO/ImageIO.h"
#include "VeltHostScripts.h"

namespace {

// A meeting's photo-generated flow on its own: a picture refused, a file
// chosen instead, and the avatar made from it handed to the editor once its
// data has arrived.
TEST(VeltHostPhotoGeneratedTest, ARefusedPictureThenAChosenImageEndsInTheEditor) {
  ScratchFolder folder("velt-pg");
  ASSERT_TRUE(folder.made());
  ImageIOBitmap face{64, 48, std::vector<std::uint8_t>(64 * 48 * 4, 0x80)};
  ASSERT_TRUE(ImageIOWritePNG(face, (folder / "face.png").string()));
  bool clean = false;
  auto output = runMeetingScript(afterStartUp("effects-window show\n"
                                              "meeting-camera cam-9 Desk Camera\n"
                                              "devices\n"
                                              "pg-window open\n"
                                              "pg-create refuse 1\n"
                                              "pg-window click Take picture\n"
                                              "pg-window click Use picture\n"
                                              "pg-window click Select image\n"
                                              "open-panel choose " + (folder / "face.png").string() + "\n"
                                              "pg-window show\n"
                                              "pg-create ok\n"
                                              "pg-window click Use image\n"
                                              "avatar-downloaded 1 1 1\n"
                                              "pg-window show\n"
                                              "meeting-camera none\n"
                                              "pg-window click Close\n"
                                              "pg-window open\n"),
                                 clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  expectIn(output,
           "> pg-window open\n"
           "  screen: initial\n"
           "  flags 0, error none\n"
           "  buttons: LN_Setting_PG_Avatar_Select_image_428912; LN_Setting_PG_Avatar_Build_Avatar_Myself_428912; "
           "LN_Setting_PG_Avatar_Take_Picture_428912;\n");
  expectIn(output, "    the meeting lists: cam-9 \"Desk Camera\" (current)\n");
  expectIn(output, "> pg-window click Take picture\n  screen: picture taken\n");
  expectIn(output,
           "> pg-window click Use picture\n"
           "  screen: initial\n"
           "  flags 1, error LN_Setting_PG_Avatar_Error_Face_Need_Visible_428912\n");
  expectIn(output, "  asked to announce LN_Setting_PG_Avatar_Error_Face_Need_Visible_428912 after 1.0 s\n"
                   "  the host received a 496 x 279 picture, not mirrored\n");
  expectIn(output, "> pg-window click Use image\n  screen: being built, spinner turning\n"
                   "  buttons: LN_Setting_PG_Avatar_Style_Avatar_428912 (disabled);\n"
                   "  announced: LN_Setting_PG_Avatar_Creating_Avatar_428912\n");
  expectIn(output, "> pg-window show\n  screen: image selected\n  image 64 x 48\n");
  expectIn(output, "> pg-window click Use image\n  screen: being built, spinner turning\n");
  expectIn(output, "  the host received a 64 x 48 picture, as chosen\n");
  expectIn(output, "> pg-window show\n  the flow asked the editor for avatar 1/1\n  screen: being built");
  expectIn(output, "> pg-window click Close\n  no photo-generated window\n");
  expectIn(output,
           "> pg-window open\n"
           "  screen: initial\n"
           "  flags 2, no-camera panel over the preview, error none\n"
           "  buttons: LN_Setting_PG_Avatar_Select_image_428912; LN_Setting_PG_Avatar_Build_Avatar_Myself_428912; "
           "LN_Setting_PG_Avatar_Take_Picture_428912 (disabled);\n");
}

}  // namespace
