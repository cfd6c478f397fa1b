/*
 * Checks how pictures and videos are brought in as backgrounds: first the import helpers on their
 * own, then the manager's entry points for files and ids handed in by in-meeting apps. The helper
 * tests write images into a temporary folder, call the helper and inspect the copy, the thumbnail
 * and the log. The app tests run once for each copy of the manager and judge it by what the host
 * doubles recorded. Image files are checked on the worker pool, so tests that add them must drain
 * it before they look at the answers.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "AppKit/NSImage.h"
#include "BackgroundSeeds.h"
#include "Dispatch/Dispatch.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Foundation/NSPathUtilities.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOSource.h"
#include "Plover/BskPaths.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsImageImport.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "ps/Controls.h"
#include "support/DownloadDoubles.h"
#include "support/HostileImages.h"
#include "support/MemoryCeiling.h"
#include "support/VeltModuleTest.h"

namespace fs = std::filesystem;

namespace {

namespace import = VLVirtualEffectsImageImport;

// The expected numbers fit a 16:9 ratio held in single precision, about 1.777777791: 1080 times
// that is 1920.0000143, not 1920. The height comes out whole and the offsets are rounded down. For
// 1000 x 2000, 1000 / 1.777777791 is just under 562.5, yet the height is 563, and (2000 - 563) / 2
// = 718.5 gives y = 718. For 3840 x 1080, (3840 - 1920.0000143) / 2 falls just short of 960, so x
// is 959.
TEST(BackgroundCropTest, CentredSixteenByNineAtMostFullHD) {
  struct {
    double w, h;
    double x, y, width, height;
    // The size the copy is written at: at most 1920 x 1080, while a smaller crop such as 1000 x
    // 563 keeps its size and is not enlarged.
    std::uint32_t targetWidth, targetHeight;
  } cases[] = {
      {1921, 1080, 0, 0, 1920.0000143051147, 1080, 1920, 1080},
      {4000, 3000, 0, 375, 4000, 2250, 1920, 1080},
      {1000, 2000, 0, 718, 1000, 563, 1000, 563},
      {3840, 1080, 959, 0, 1920.0000143051147, 1080, 1920, 1080},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    auto crop = import::cropFor(c.w, c.h);
    EXPECT_DOUBLE_EQ(crop.x, c.x);
    EXPECT_DOUBLE_EQ(crop.y, c.y);
    // Only the width carries a fraction, so it alone is compared with a tolerance.
    EXPECT_NEAR(crop.width, c.width, 1e-6);
    EXPECT_DOUBLE_EQ(crop.height, c.height);
    EXPECT_EQ(crop.targetWidth, c.targetWidth);
    EXPECT_EQ(crop.targetHeight, c.targetHeight);
  }
}

class BackgroundImportTest : public VeltModuleTest {
 protected:
  // The home folder moves into the temporary directory before an import runs, because the helpers
  // write their copies beneath it.
  void SetUp() override {
    VeltModuleTest::SetUp();
    home = env.tempDirectory() / "home";
    fs::create_directories(home);
    NSSetHomeDirectoryForTesting(home.string());
  }
  // The width is widened to size_t first, so the byte count is not formed in 32 bits. EXPECT is
  // used because the fatal ASSERT macros need a function that returns void.
  std::string image(const std::string& name, std::uint32_t w, std::uint32_t h) {
    auto path = (env.tempDirectory() / name).string();
    EXPECT_TRUE(ImageIOWriteJPEG(ImageIOBitmap{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4, 90)}, path, 80));
    return path;
  }
  fs::path home;
};

// A returned path means a new copy was written; an empty result means the original can be used as
// it is, as for 1920 x 1080, which sits exactly on the limit. The thumbnail is filled in both
// cases.
TEST_F(BackgroundImportTest, LargeImagesAreCroppedIntoTheCustomFolder) {
  std::shared_ptr<NSImage> thumbnail;
  EXPECT_FALSE(import::checkAndResolveSizeImage(image("hd.jpg", 1920, 1080), &thumbnail, "T"));
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->size().width, 224);

  auto first = import::checkAndResolveSizeImage(image("big.jpg", 4000, 3000), &thumbnail, "T");
  ASSERT_TRUE(first);
  EXPECT_EQ(fs::path(*first).parent_path(), fs::path(Bsk::GetVeltVideoBkgndCustomPath()));
  EXPECT_EQ(fs::path(*first).extension(), "");
  auto written = ImageIOReadFile(*first);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->width, 1920u);
  EXPECT_EQ(written->height, 1080u);
  struct stat folder {};
  ASSERT_EQ(::stat(Bsk::GetVeltVideoBkgndCustomPath().c_str(), &folder), 0);
  // The mask drops the file-type bits that stat also puts in st_mode; what is left opens the
  // folder to its owner only.
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  EXPECT_TRUE(env.logContains("width: 4000.000000, height: 3000.000000"));

  auto second = import::checkAndResolveSizeImage(image("big2.jpg", 1921, 1080), &thumbnail, "T");
  ASSERT_TRUE(second);
  EXPECT_NE(*first, *second);  // a fresh name each time

  // The thumbnail pointer is required: a null one is logged and ends the call without a copy.
  EXPECT_FALSE(import::checkAndResolveSizeImage(image("x.jpg", 10, 10), nullptr, "T"));
  EXPECT_TRUE(env.logContains("param error!"));
}

// The photo is over the width limit, so a copy is expected as well. The embedded 160 x 90 picture
// comes back as 90 x 160: its sides have swapped, and its size shows that it was used rather than
// one made from the photo's own pixels.
TEST_F(BackgroundImportTest, ThumbnailPrefersTheEmbeddedOneTurnedUpright) {
  auto path = (env.tempDirectory() / "camera.jpg").string();
  ImageIOBitmap photo{2400, 1350, std::vector<std::uint8_t>(2400 * 1350 * 4, 90)};
  ImageIOBitmap embedded{160, 90, std::vector<std::uint8_t>(160 * 90 * 4, 30)};
  ASSERT_TRUE(ImageIOWriteJPEGWithExif(photo, path, 60, 8, embedded));
  std::shared_ptr<NSImage> thumbnail;
  ASSERT_TRUE(import::checkAndResolveSizeImage(path, &thumbnail, "T"));
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->size().width, 90);
  EXPECT_EQ(thumbnail->size().height, 160);
}

// A copy that cannot be written answers nil, so the original is used.
TEST_F(BackgroundImportTest, AFailedWriteAnswersNilAndLeavesNoFile) {
  auto source = image("big.jpg", 2500, 1400);
  // A file where the folder should be: nothing can be written under it.
  fs::path folder = Bsk::GetVeltVideoBkgndCustomPath();
  // Only the parent is created, which leaves the folder's own name free for the file that blocks
  // it.
  fs::create_directories(folder.parent_path());
  std::ofstream(folder) << "in the way";
  std::shared_ptr<NSImage> thumbnail;
  EXPECT_FALSE(import::checkAndResolveSizeImage(source, &thumbnail, "T"));
  EXPECT_TRUE(thumbnail);
  EXPECT_TRUE(env.logContains("Can't write "));
  // The blocking file is the one entry allowed here; a second would be a partly written copy left
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.parent_path()), fs::directory_iterator{}), 1);
}

// The longer side is brought down to the limit and the other follows: 3024 * 1280 / 4032 = 960. A
// picture already 1280 wide gets no copy, and neither does a null one.
TEST_F(BackgroundImportTest, PhotosAreScaledForTheAvatarScreens) {
  auto photo = vl_thumbnailWithContentsOfURL(image("photo.jpg", 4032, 3024), 0);
  auto path = import::resizeImageProportionally(photo, 1280, "T");
  ASSERT_TRUE(path);
  EXPECT_EQ(fs::path(*path).parent_path(), home / "Library/Application Support/Velt/data/Custom3DAvatar");
  EXPECT_EQ(fs::path(*path).extension(), ".jpg");
  auto written = ImageIOReadFile(*path);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->width, 1280u);
  EXPECT_EQ(written->height, 960u);
  auto small = vl_thumbnailWithContentsOfURL(image("small.jpg", 1280, 720), 0);
  EXPECT_FALSE(import::resizeImageProportionally(small, 1280, "T"));
  EXPECT_FALSE(import::resizeImageProportionally(nullptr, 1280, "T"));
}

// The header gives the size; the pixels are decoded once, at the coarsest
// scale the crop (or, within the limits, the thumbnail) still needs, and the
// thumbnail is the one the image source would make.
TEST_F(BackgroundImportTest, TheSizeCheckDecodesOnceAtTheScaleItNeeds) {
  // A JPEG can be decoded directly at a half, a quarter or an eighth of its size. For 1920 x 1080
  // an eighth is 240 x 135, still enough for a thumbnail 224 wide. For 4000 x 3000 the 4000 x 2250
  // crop halves to 2000 x 1125, which covers 1920 x 1080, while a quarter would leave only 1000
  // across.
  struct {
    std::uint32_t w, h;
    std::uint64_t decoded;
  } cases[] = {
      {1920, 1080, 240 * 135},    // within the limits: the thumbnail's eighth
      {1921, 1080, 1921 * 1080},  // half of the crop would be under 1920
      {4000, 3000, 2000 * 1500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    auto path = image(std::to_string(c.w) + ".jpg", c.w, c.h);
    // The counter is shared state: it is cleared just before the import and read before the
    // comparison thumbnail below is made, so only the import's own decoding is counted.
    ImageIOResetDecodedPixelCountForTesting();
    std::shared_ptr<NSImage> thumbnail;
    auto copy = import::checkAndResolveSizeImage(path, &thumbnail, "T");
    EXPECT_EQ(ImageIODecodedPixelCount(), c.decoded);
    EXPECT_EQ(copy.has_value(), c.w > import::kMaxWidth);
    ASSERT_TRUE(thumbnail);
    auto alone = vl_imageSourceThumbnail(path, import::kThumbnailPixels, false, true);
    EXPECT_EQ(thumbnail->size().width, alone->size().width);
    EXPECT_EQ(thumbnail->size().height, alone->size().height);
  }
}

// Whether handed in by an app or picked through the Add tile, a hostile file
// is a failed import: no copy, no thumbnail, and next to no memory.
TEST_F(BackgroundImportTest, ImagesClaimingTooManyPixelsAreAFailedImport) {
  auto dir = env.tempDirectory();
  // At four bytes a pixel, 60000 x 60000 would need 14.4 GB and 30000 x 30000 would need 3.6 GB,
  // so the import has to give up before it allocates such a bitmap.
  hostile_images::writeJPEGClaiming(dir / "claims.jpg", 60000, 60000);
  hostile_images::writePNGClaiming(dir / "claims.png", 30000, 30000);
  hostile_images::writePNGBomb(dir / "bomb.png", 20000);
  velt_testing::expectWithinMemory(
      [&] {
        // The bool cannot say which file got through, so its name goes to stderr, and the loop
        // carries on to name the others too.
        bool failed = true;
        for (const char* name : {"claims.jpg", "claims.png", "bomb.png"}) {
          std::shared_ptr<NSImage> thumbnail;
          if (import::checkAndResolveSizeImage((dir / name).string(), &thumbnail, "T") || thumbnail) {
            std::fprintf(stderr, "%s was imported\n", name);
            failed = false;
          }
        }
        return failed;
      },
      kImageIOMaxDecodedBytes + (64u << 20), 32u << 20);
}

TEST(BackgroundFileTypeTest, ImagesByTheTypeRegistry) {
  EXPECT_TRUE(import::fileIsImageType("JPG"));
  EXPECT_TRUE(import::fileIsImageType("png"));
  EXPECT_FALSE(import::fileIsImageType("mov"));
  EXPECT_FALSE(import::fileIsImageType("txt"));
  EXPECT_FALSE(import::fileIsImageType(""));
}

// Files handed in by in-meeting apps, in either process.
class VappBackgroundTest : public EffectsBothCopiesTest {
 protected:
  // A fatal failure in the base SetUp returns only from that function; without the wrapper this
  // one would carry on with a half-built fixture.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsBothCopiesTest::SetUp());
    NSSetHomeDirectoryForTesting((env.tempDirectory() / "home").string());
    app_controls::installVappConf();
  }
  std::string file(const std::string& name, const std::string& text = "x") {
    auto path = (env.tempDirectory() / name).string();
    std::ofstream(path) << text;
    return path;
  }
  // One downloaded background, "Beach" (guid g1), in the copy's backend.
  void seedBeach(const std::string& path) {
    velt_data::ConfVideoBackgroundItem_s record;
    record.name = "Beach";
    record.path = path;
    record.guid = "g1";
    record.type = 1;
    background_seeds::setRecords(isMain(), {record}, {path});
  }
  // Each copy talks to its own host double, so the recorder is picked by copy. The prefix has to
  // match at the very start of the call.
  std::vector<std::string> hostCalls(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& c : isMain() ? ps_controls::events() : egret_controls::calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  // The pool is emptied first, so that results it hands back are already queued when the main loop
  // runs.
  void drain() {
    DispatchWaitForPoolIdle();
    env.runUntilIdle();
  }
};

// The first five paths fail for different reasons: not absolute, not there, not an image type, a
// directory, a link to nothing. The broken PNG exists and has a good name, so only its content
// gives it away. Each one still gets its own 0, so the app is not left waiting.
TEST_P(VappBackgroundTest, BadFilesAreAnsweredZero) {
  auto text = file("notes.txt");
  fs::create_directories(env.tempDirectory() / "folder.png");
  fs::create_symlink(env.tempDirectory() / "gone.png", env.tempDirectory() / "dangling.png");
  for (const std::string& path :
       {std::string("relative.png"), (env.tempDirectory() / "missing.png").string(), text,
        (env.tempDirectory() / "folder.png").string(), (env.tempDirectory() / "dangling.png").string()})
    mgr().addVappVB(path, "", false, "ev");
  auto broken = file("broken.png", "not an image");
  mgr().addVappVB(broken, "", false, "ev2");
  drain();
  EXPECT_EQ(app_controls::meetingHostCalls(),
            (std::vector<std::string>{"OnVirtualBackgroundSet 0 ev", "OnVirtualBackgroundSet 0 ev",
                                      "OnVirtualBackgroundSet 0 ev", "OnVirtualBackgroundSet 0 ev",
                                      "OnVirtualBackgroundSet 0 ev", "OnVirtualBackgroundSet 0 ev2"}));
  // No event id or path: no answer at all.
  mgr().addVappVB(text, "", false, "");
  mgr().addVappVB("", "", false, "ev");
  EXPECT_EQ(app_controls::meetingHostCalls().size(), 6u);
}

TEST_P(VappBackgroundTest, VideosAreAddedAndAnswered) {
  auto clip = file("Clip.MOV");
  mgr().addVappVB(clip, "", false, "ev");
  egret_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  ps_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  mgr().addVappVB(clip, "", false, "ev2");
  EXPECT_EQ(app_controls::meetingHostCalls(),
            (std::vector<std::string>{"OnVirtualBackgroundSet 0 ev", "OnVirtualBackgroundSet 1 ev2"}));
  // Both adds reach the host, even the one answered 0: the digit follows whether video backgrounds
  // are enabled, not whether the add was made.
  EXPECT_EQ(hostCalls(isMain() ? "AddVideoVBItem" : "AddVirtualBkgndVideo").size(), 2u);
  EXPECT_EQ(mgr().backend().backgroundSetting()->type, 0);  // a video is not applied
}

TEST_P(VappBackgroundTest, ImagesAreCheckedAddedAndApplied) {
  auto small = (env.tempDirectory() / "small.png").string();
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{640, 360, std::vector<std::uint8_t>(640 * 360 * 4, 70)}, small));
  // With no name given, the file's stem becomes the name. The third argument decides whether the
  // image is applied and reappears as the digit after the name.
  mgr().addVappVB(small, "", true, "ev");
  drain();
  // The call names differ between the hosts but the arguments do not, so the check below starts at
  // the first space.
  auto adds = hostCalls(isMain() ? "AddVBItem" : "AddVirtualBkgndImage");
  ASSERT_EQ(adds.size(), 1u);
  // Not resized: the host copies the original.
  EXPECT_EQ(adds[0].substr(adds[0].find(' ')), " \"" + small + "\" \"small\" 1 \"\" 1 \"ev\" 0 1");
  EXPECT_EQ(mgr().backend().backgroundSetting()->path, small);
  EXPECT_TRUE(app_controls::meetingHostCalls().empty());  // the host answers for images

  auto big = (env.tempDirectory() / "big.jpg").string();
  ASSERT_TRUE(ImageIOWriteJPEG(ImageIOBitmap{2400, 1350, std::vector<std::uint8_t>(2400 * 1350 * 4, 70)}, big, 80));
  mgr().addVappVB(big, "Named", false, "ev2");
  drain();
  adds = hostCalls(isMain() ? "AddVBItem" : "AddVirtualBkgndImage");
  ASSERT_EQ(adds.size(), 2u);
  EXPECT_NE(adds[1].find(Bsk::GetVeltVideoBkgndCustomPath()), std::string::npos);
  EXPECT_NE(adds[1].find("\"Named\" 0"), std::string::npos);
}

TEST_P(VappBackgroundTest, ADuplicateIsAppliedAndAnswered) {
  auto beach = file("beach.jpg");
  seedBeach(beach);
  if (!isMain()) egret_controls::setVirtualBackgroundSHA256(beach, "abc");
  mgr().onVirtualBkgndCheckDuplicateAddResult(true, beach, "abc", "ev");
  EXPECT_EQ(mgr().backend().backgroundSetting()->path, beach);
  egret_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  ps_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  mgr().onVirtualBkgndCheckDuplicateAddResult(true, beach, "abc", "ev2");
  // A path and hash that match no known background get no answer, unlike an unknown id, which
  // selectVBItemById answers with 0.
  mgr().onVirtualBkgndCheckDuplicateAddResult(true, "/nowhere", "nothing", "ev3");
  EXPECT_EQ(app_controls::meetingHostCalls(),
            (std::vector<std::string>{"OnVirtualBackgroundSet 0 ev", "OnVirtualBackgroundSet 1 ev2"}));
}

// The digit in an answer is 1 for a request that was served, 0 for one cancelled or not found, and
// 2 for one pushed aside by a newer request.
TEST_P(VappBackgroundTest, RequestsWaitForTheComponentAndAreAnsweredOnce) {
  auto beach = file("beach.jpg");
  seedBeach(beach);
  egret_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  ps_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  auto doubles = download_doubles::install();
  doubles.ondemand->missing = {4};
  auto answers = [] { return app_controls::meetingHostCalls(); };
  using Calls = std::vector<std::string>;

  // Dropped without an answer or a prompt.
  mgr().selectVBItemById("", "ev0");
  mgr().setVappVBWithPath("", "", false, "ev0");
  mgr().setVappVBWithPath(beach, "", false, "");
  EXPECT_TRUE(doubles.panels->asked.empty());

  mgr().selectVBItemById("g1", "ev1");
  EXPECT_EQ(doubles.panels->asked, (std::vector<VLDownloadDialogueType>{VLDownloadDialogueTypeAppPinhole}));
  EXPECT_FALSE(doubles.panels->panel(VLDownloadDialogueTypeAppPinhole)->inWindow);
  EXPECT_TRUE(answers().empty());
  // A newer request supersedes the waiting one at once.
  auto clip = file("clip.mp4");
  mgr().setVappVBWithPath(clip, "", false, "ev2");
  EXPECT_EQ(answers(), Calls{"OnVirtualBackgroundSet 2 ev1"});

  // A failed download leaves it waiting; Try Again succeeds and it is served, once.
  auto panel = doubles.panels->panel(VLDownloadDialogueTypeAppPinhole);
  panel->finish({VLDownloadResultFailed});
  EXPECT_EQ(answers().size(), 1u);
  EXPECT_TRUE(mgr().hasPendingVeltAppCompletion());
  // Success is reported twice: the first serves ev2 and clears the pending request, so the second
  // finds nothing left to answer.
  panel->finish({VLDownloadResultSucceeded, VLDownloadResultSucceeded});
  EXPECT_EQ(answers(), (Calls{"OnVirtualBackgroundSet 2 ev1", "OnVirtualBackgroundSet 1 ev2"}));
  EXPECT_FALSE(mgr().hasPendingVeltAppCompletion());

  // Cancelled: answered 0.
  mgr().selectVBItemById("g1", "ev3");
  panel->finish({VLDownloadResultCancelled});
  EXPECT_EQ(answers().back(), "OnVirtualBackgroundSet 0 ev3");

  // Installed: served at once, without a prompt.
  doubles.ondemand->missing.clear();
  auto prompts = doubles.panels->asked.size();
  mgr().selectVBItemById("g1", "ev4");
  mgr().selectVBItemById("unknown", "ev5");
  EXPECT_EQ(doubles.panels->asked.size(), prompts);
  EXPECT_EQ(mgr().backend().backgroundSetting()->path, beach);
  // Kept in a variable because both iterators must come from the same vector; two calls to
  // answers() would give two separate temporaries.
  auto all = answers();
  EXPECT_EQ(Calls(all.end() - 2, all.end()), (Calls{"OnVirtualBackgroundSet 1 ev4", "OnVirtualBackgroundSet 0 ev5"}));
}

INSTANTIATE_TEST_SUITE_P(BothCopies, VappBackgroundTest, ::testing::Values(false, true), copyParamName);

}  // namespace
