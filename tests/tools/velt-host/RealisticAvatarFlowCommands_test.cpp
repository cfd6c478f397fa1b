/*
 * Walks the whole creation flow in a main and in a meeting process by reporting what each page
 * would tell it, without working the pages themselves. Reports move the flow from step to step,
 * and host results decide whether the generating step ends in failure or in a ready avatar. The
 * photo is followed along the way from scaling to upload to removal. The commands build on one
 * another, so leaving one out changes the step the rest start from.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ImageIO/ImageIO.h"
#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The wizard's skeleton walked to Apply in each process: the large photo is
// written as a scaled JPEG and uploaded, the generation fails, Try again and
// the service's result reach Ready, Apply closes it and the photo file goes;
// a second flow closes on Escape.
TEST(VeltHostRealisticAvatarFlowTest, TheSkeletonWalksToApplyInBothProcesses) {
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  auto photo = (dir / "photo.png").string();
  // The size is chosen above the upload size: 1600x1200 has to come out as 1280x960, a factor of
  // 0.8 on both sides. The buffer is 1600 * 1200 * 4 = 7,680,000 bytes.
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{1600, 1200, std::vector<std::uint8_t>(1600 * 1200 * 4, 90)}, photo));
  std::ofstream(dir / "seed.json") << R"({"defaultPreview": {"fileId": "style-default", "path": ""}})";
  // "generated 1 9 9" carries an id other than the flow's own 1/1 and arrives before the outfit is
  // confirmed, so the flow must stay at step 6. Results without an id apply to the running
  // generation: 0 leads to step 9, Try again returns to 7, and 1 leads to 8.
  const std::string script =
      "realistic on\n"
      "ra-host seed " +
      (dir / "seed.json").string() +
      "\n"
      "ra open\n"
      "ra-report chooseAvatarViewControllerDidSelectStylized\n"
      "ra-report uploadPhotoViewControllerDidTakePhoto " +
      photo +
      "\n"
      "ra-report photoPreviewViewControllerDidContinue " +
      photo +
      "\n"
      "ra-report verifyIdentityViewControllerDidVerificationComplete\n"
      "ra-report verifyIdentityViewControllerDidContinue\n"
      "ra-host generated 1 9 9\n"
      "ra-report chooseOutfitViewControllerDidConfirmWithOutfitModel\n"
      "ra-host generated 0\n"
      "ra-report creationFailedViewControllerDidTryAgain\n"
      "ra-host generated 1\n"
      "ra-report readyViewControllerDidSave\n"
      "ra open\n"
      "ra-key escape\n"
      "ra-page 9\n";
  for (bool meeting : {false, true}) {
    bool clean = false;
    auto output = meeting ? runMeetingScript(script, clean) : runScript(script, clean);
    SCOPED_TRACE(output);
    EXPECT_TRUE(clean);
    std::string flow = meeting ? "VLRACreationFlowController (meeting process)"
                               : "VLSTRealisticAvatarCreationFlowController (main process)";
    std::string upload = meeting ? "UploadPhoto \"" : "UploadPhotorealisticAvatarPhoto \"";
    // Completing the verification changes only the bar, from state 2 to 0; it takes the separate
    // DidContinue to reach step 6. "failed from step" reads 0 until the failure, then 7, the step
    // that Try again goes back to.
    expectInOrder(
        output,
        {"> ra open\n  " + flow + ": step 1, \"LN_Select_Avatar_Appearance_1034845\", bar stage 0 state 2\n",
         "> ra-report chooseAvatarViewControllerDidSelectStylized\n  " + flow + ": step 2,", "style 1\n",
         "> ra-report uploadPhotoViewControllerDidTakePhoto", ": step 4,", "bar stage 1 state 0\n",
         "> ra-report photoPreviewViewControllerDidContinue",
         ": step 5, \"LN_RA_Match_Your_Likeness_1107967\", bar stage 2 state 2\n", ".jpg, jpeg 1280x960\n", upload,
         ".jpg\" 1 \"jpeg 1280x960\"\n", "> ra-report verifyIdentityViewControllerDidVerificationComplete",
         "bar stage 2 state 0\n", "> ra-report verifyIdentityViewControllerDidContinue", ": step 6,",
         // Another id's result changes nothing.
         "> ra-host generated 1 9 9\n  " + flow + ": step 6,",
         "> ra-report chooseOutfitViewControllerDidConfirmWithOutfitModel", ": step 7,", "bar stage 3 state 0\n",
         "generated 1/1, failed from step 0\n", "> ra-host generated 0\n  " + flow + ": step 9,",
         "failed from step 7\n", "> ra-report creationFailedViewControllerDidTryAgain\n  " + flow + ": step 7,",
         "> ra-host generated 1\n  " + flow + ": step 8, \"LN_RA_Custom_Avatar_Preview_1107967\"",
         "> ra-report readyViewControllerDidSave\n  no creation flow; its last photo ", ".jpg (gone)\n",
         "> ra open\n  " + flow + ": step 1,", "> ra-key escape\n  no creation flow", "> ra-page 9\n  step 9 ",
         "CreationFailedViewController, page "});
  }
}

}  // namespace
