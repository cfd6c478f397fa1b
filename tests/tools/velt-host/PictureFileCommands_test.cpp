/*
 * Offers a FIFO with a picture's name to three places that ask for an image, and checks that each
 * turns it down. The first script covers the photo step and the Backgrounds section, the second
 * the photo-generated avatar in a meeting process. Opening a FIFO to read normally waits for a
 * writer, and neither script supplies one, so a plain open could stall the run; the output
 * expected after each choice shows that it went on.
 */
#include <gtest/gtest.h>

#include <string>

#include "VeltHostScripts.h"

namespace {

// A FIFO named photo.png, chosen where a picture is asked for: the photo
// step, the Backgrounds section's Add tile and the photo-generated avatar
// each refuse it as a file that is no picture, and the script goes on.
TEST(VeltHostPictureFileTest, AFIFONamedLikeAPictureIsRefusedOnEveryRoad) {
  bool clean = false;
  auto main = runScript(
      "fifo photo.png\n"
      "ra-page 2\n"
      "ra-click Upload photo\n"
      "open-panel choose photo.png\n"
      "ra\n"
      "effects-answer IsVideoVirtualBkgndEnabled 1\n"
      "effects-answer IsAddVirtualBkgndVisible 1\n"
      "effects-answer IsAddVirtualBkgndEnabled 1\n"
      "effects-page\n"
      "effects-click Backgrounds Add\n"
      "open-panel choose photo.png\n"
      "effects-page\n",
      clean);
  SCOPED_TRACE(main);
  // Checked before the second run, which writes its own result into the same variable.
  EXPECT_TRUE(clean);
  // The "1 of 2" and "2 of 2" counts leave room for None and Add alone; an accepted picture would
  // have made a third tile. Searching in order also skips the effects-page echo that comes before
  // the Add click.
  expectInOrder(main, {
                          "> fifo photo.png\n  FIFO photo.png in the run's folder\n",
                          "> open-panel choose photo.png\n",
                          "The image is not valid.\n",
                          "> ra\n",
                          "  reported: DidVerifyPhotoFailed no photo \"LN_RA_Photo_Unable_Verify_Photo_1034845\";\n",
                          "> effects-click Backgrounds Add\n",
                          "> open-panel choose photo.png\n",
                          // The page settles the worker's answer first: nothing was added.
                          "> effects-page\n",
                          "  section Backgrounds \"LN_Backgrounds_770243\", footer 40.0\n"
                          "    none \"LN_None_75803\" selected (1 of 2)\n",
                          "    add \"Add\" tip \"LN_AddVBImage_91939\" (2 of 2)\n",
                      });

  ScratchFolder folder("velt-fifo");
  ASSERT_TRUE(folder.made());
  // The FIFO is made again because it lives in the run's own folder, and this is a new run.
  auto meeting = runMeetingScript(afterStartUp("home " + (folder / "home").string() +
                                               "\n"
                                               "fifo photo.png\n"
                                               "avatars-allowed yes\n"
                                               "avatar-elements\n"
                                               "photo-generated on\n"
                                               "meeting-camera cam-9 Desk Camera\n"
                                               "effects-window show\n"
                                               "default-parts-downloaded 1\n"
                                               "effects-click Avatars LN_Human_Avatar_Create_Your_Avatar_351270\n"
                                               "avatar-click Select image\n"
                                               "open-panel choose photo.png\n"
                                               "avatar-window\n"),
                                  clean);
  SCOPED_TRACE(meeting);
  EXPECT_TRUE(clean);
  // The window stays on its initial screen with flags 0 and no error, so the file never became a
  // selected image.
  expectInOrder(
      meeting,
      {
          "> open-panel choose photo.png\n",
          "> avatar-window\n  avatar window: shown, scene 2, over the page window, key; photo-generated screens for "
          "avatar -1/-1\n  screen: initial\n  flags 0, error none\n",
      });
}

}  // namespace
