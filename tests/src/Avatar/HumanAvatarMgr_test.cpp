/*
 * Tests the two manager classes that open the avatar editor window and save avatar thumbnails as
 * PNG files. The first group opens and closes the window and checks which flow is chosen, what a
 * second opening does and whether the delegate hears of the closing. The second group redirects
 * the home folder and fixes the clock, so file names can be compared exactly. Both managers write
 * to the same folder and number their files in one sequence.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AppKit/NSWindow.h"
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Egret/Controls.h"
#include "Foundation/NSDateFormatter.h"
#include "Foundation/NSPathUtilities.h"
#include "ImageIO/ImageIO.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {

// Whether it answers is fixed at construction, and updates counts the calls. With false the
// manager has to ask first and leave the update out, so the count stays 0.
class Delegate : public VLHumanAvatarDelegate {
 public:
  explicit Delegate(bool responds) : responds_(responds) {}
  bool respondsToHumanAvatarDidUpdate() const override { return responds_; }
  void humanAvatarDidUpdate() override { ++updates; }
  int updates = 0;

 private:
  bool responds_;
};

class HumanAvatarMgrTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // The parent has to be on screen, because the manager refuses to open over a window that is
    // not visible.
    parent->makeKeyAndOrderFront();
  }
  void TearDown() override {
    // The helper is shared by the whole process, so a flag left on would change the flow chosen in
    // later tests.
    VLRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(false);
    VeltModuleTest::TearDown();
  }
  std::shared_ptr<NSWindow> parent = NSWindow::make({{0, 0}, {600, 600}}, NSWindowStyleMaskTitled);
};

TEST_F(HumanAvatarMgrTest, OpensOverAVisibleParentOnceAndClosesAsTheUserDoes) {
  auto editor = std::make_shared<VLHumanAvatarMgr>();
  auto delegate = std::make_shared<Delegate>(true);
  editor->setDelegate(delegate);
  auto hidden = NSWindow::make({{0, 0}, {600, 600}}, NSWindowStyleMaskTitled);
  editor->showHumanAvatarWindow(hidden, {2, 3}, 1);
  EXPECT_FALSE(editor->isHumanAvatarWindowShowing());
  EXPECT_TRUE(env.logContains("is not visible"));

  editor->showHumanAvatarWindow(parent, {2, 3}, 1);
  EXPECT_TRUE(editor->isHumanAvatarWindowShowing());
  EXPECT_TRUE(editor->isCreatingCartoonAvatar());
  // While the window is open a second request changes nothing: scene stays 1 instead of 2, and the
  // index stays 3 from the first call.
  editor->showHumanAvatarWindow(parent, {-1, -1}, 2);
  EXPECT_EQ(editor->scene(), 1);
  EXPECT_EQ(editor->avatarID().index, 3);

  editor->closeForTesting();
  EXPECT_FALSE(editor->isHumanAvatarWindowShowing());
  // One closing gives one update. The refused opening and the ignored one add none.
  EXPECT_EQ(delegate->updates, 1);
  // A host page needs no parent.
  editor->showHumanAvatarWindow(nullptr, {-1, -1}, 3);
  EXPECT_TRUE(editor->isHumanAvatarWindowShowing());
}

TEST_F(HumanAvatarMgrTest, ANewAvatarOpensTheFlowTheFeaturesAllow) {
  egret_controls::setMeetingPresent(true);
  egret_controls::setConfContextPresent(true);
  // The parameter is generic so that either manager class can be passed. The content type is read
  // before closing, while the window still shows the flow, and the closing leaves the parent free
  // for the next editor.
  auto open = [&](auto editor) {
    editor->showHumanAvatarWindow(parent, {-1, -1}, 1);
    auto content = editor->contentType();
    editor->closeHumanAvatarWindow();
    return content;
  };
  // Without the photo feature a new avatar opens content 2, and with it content 1, in both
  // managers.
  EXPECT_EQ(open(std::make_shared<VLHumanAvatarMgr>()), 2u);
  egret_controls::setAnswer("IsPhotoGenerationAvatarEnabled", 1);
  EXPECT_EQ(open(std::make_shared<VLHumanAvatarMgr>()), 1u);
  EXPECT_EQ(open(std::make_shared<VLSTHumanAvatarMgr>()), 1u);
  // The photo answer from above is still on, so this also shows that the realistic flow goes
  // before it once the helper's flag and the meeting's answer are both set.
  VLRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(true);
  egret_controls::setAnswer("CanSupportPhotorealisticAvatar", 1);
  auto editor = std::make_shared<VLHumanAvatarMgr>();
  editor->showHumanAvatarWindow(parent, {-1, -1}, 1);
  EXPECT_TRUE(editor->isCreatingRealisticAvatar());
  EXPECT_FALSE(editor->isCreatingCartoonAvatar());
}

TEST_F(HumanAvatarMgrTest, ADelegateThatDoesNotAnswerIsNotCalled) {
  auto editor = std::make_shared<VLSTHumanAvatarMgr>();
  auto delegate = std::make_shared<Delegate>(false);
  editor->setDelegate(delegate);
  editor->showHumanAvatarWindow(parent, {1, 1}, 1);
  editor->closeHumanAvatarWindow();
  EXPECT_EQ(delegate->updates, 0);
  EXPECT_FALSE(editor->isHumanAvatarWindowShowing());
}

// Thumbnails land in the avatar folder of a home of the test's own, on a
// date the test fixes.
class HumanAvatarThumbnailTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // Comes before any use of folder(), which expands the tilde at each call and would otherwise
    // point into the real home.
    NSSetHomeDirectoryForTesting(env.tempDirectory().string());
    std::tm local{};
    // A tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
    // Together with the time below they give 2026_12_28_090507 in the file name.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 28;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_sec = 7;
    // A negative value leaves it to mktime to work out whether daylight saving applies. The time
    // is built as local time, so the expected name is the same in whatever zone the test runs.
    local.tm_isdst = -1;
    NSSetDateForTesting(std::chrono::system_clock::from_time_t(std::mktime(&local)));
  }
  static std::filesystem::path folder() {
    return NSStringByExpandingTildeInPath("~/Library/Application Support/Velt/data/Custom3DAvatar");
  }
  static std::shared_ptr<NSBitmapImageRep> bitmap(std::uint32_t w, std::uint32_t h) {
    auto pixels = std::make_shared<ImageIOBitmap>();
    pixels->width = w;
    pixels->height = h;
    // Four bytes for each pixel. Starting with size_t makes the product wide before it is
    // multiplied, so it does not wrap at 32 bits.
    pixels->rgba.assign(std::size_t{w} * h * 4, 0x80);
    return std::make_shared<NSBitmapImageRep>(pixels);
  }
  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(HumanAvatarThumbnailTest, SavesAPNGUnderADatedNameAndCountsPastTakenOnes) {
  // A null rep and one made from just a size and a flag both give an empty path. Neither may leave
  // a trace, so the folder must not exist yet.
  EXPECT_EQ(VLHumanAvatarMgr::saveImageWithImageRep(nullptr), "");
  EXPECT_EQ(VLHumanAvatarMgr::saveImageWithImageRep(std::make_shared<NSBitmapImageRep>(NSSize{4, 4}, true)), "");
  EXPECT_FALSE(std::filesystem::exists(folder()));

  auto first = VLHumanAvatarMgr::saveImageWithImageRep(bitmap(3, 2));
  EXPECT_EQ(first, (folder() / "human_avatar_2026_12_28_090507.png").string());
  auto decoded = ImageIOReadFile(first);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3u);
  EXPECT_EQ(decoded->height, 2u);
  // The clock stands still, so the second save meets the name of the first and gets (1), although
  // it comes from the other manager class.
  EXPECT_EQ(VLSTHumanAvatarMgr::saveImageWithImageRep(bitmap(1, 1)),
            (folder() / "human_avatar_2026_12_28_090507(1).png").string());

  // Whatever sits at a candidate, a file or a link, is taken and left as it is.
  std::ofstream(folder() / "human_avatar_2026_12_28_090507(2).png") << "kept";
  auto outside = env.tempDirectory() / "outside.png";
  std::ofstream(outside) << "outside";
  // The link is the hard case: writing through it would change outside.png. Files (2) and (3) both
  // count as taken, so the save moves on to (4), and reading both back proves that nothing was
  // overwritten.
  std::filesystem::create_symlink(outside, folder() / "human_avatar_2026_12_28_090507(3).png");
  EXPECT_EQ(VLHumanAvatarMgr::saveImageWithImageRep(bitmap(1, 1)),
            (folder() / "human_avatar_2026_12_28_090507(4).png").string());
  EXPECT_EQ(read(folder() / "human_avatar_2026_12_28_090507(2).png"), "kept");
  EXPECT_EQ(read(outside), "outside");
}

TEST_F(HumanAvatarThumbnailTest, AThumbnailOfALookIsDrawnAt240ByTheMeeting) {
  velt_data::Custom3DAvatarComponent look;
  look.elements = {{2, {2, 7}}, {3, {3, 1}}};
  // The meeting does the drawing, so without one there is no picture and the path is empty.
  EXPECT_EQ(VLHumanAvatarMgr::getHumanAvatarThumbnailPicPath(look), "");  // no meeting
  egret_controls::setMeetingPresent(true);
  auto path = VLHumanAvatarMgr::getHumanAvatarThumbnailPicPath(look);
  ASSERT_FALSE(path.empty());
  auto decoded = ImageIOReadFile(path);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 240u);
  EXPECT_EQ(decoded->height, 240u);
  // The last call recorded carries the size asked for, and the decoded file has to match it.
  EXPECT_EQ(egret_controls::calls().back(), "RenderCustom3DAvatarComponent 2 0 240 240");
  // Nothing drawn: nothing saved.
  egret_controls::setAnswer("RenderCustom3DAvatarComponent", 0);
  EXPECT_EQ(VLHumanAvatarMgr::getHumanAvatarThumbnailPicPath(look), "");
  EXPECT_EQ(VLSTHumanAvatarMgr::getHumanAvatarThumbnailPicPath(look), "");
}
}  // namespace
