#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "Kestrel/VLEditAvatarPanel.h"
#include "Kestrel/VLPopoverController.h"
#include "Kestrel/VQAvatarLoader.h"
#include "support/TaskEnvironment.h"

namespace {

// A PNG header of the given size; the loader reads only that.
void writePng(const std::filesystem::path& path, unsigned width, unsigned height) {
  unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (int i = 0; i < 4; ++i) {
    header[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
    header[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
  }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
}

TEST(AccountKitViewsTest, AvatarLoaderReadsRealFilesAndFallsBack) {
  TaskEnvironment env;
  auto png = env.tempDirectory() / "me.png";
  writePng(png, 120, 90);
  std::ofstream(env.tempDirectory() / "notes.txt") << "not a picture";
  auto picture = VQAvatarLoader::imageWithPath(png.string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size(), (NSSize{120, 90}));
  EXPECT_EQ(VQAvatarLoader::normalImage(png.string())->size(), picture->size());
  for (auto missing : {std::optional<std::string>(), std::optional<std::string>(""),
                       std::optional<std::string>((env.tempDirectory() / "notes.txt").string()),
                       std::optional<std::string>((env.tempDirectory() / "none.png").string())}) {
    EXPECT_FALSE(VQAvatarLoader::imageWithPath(missing));
    EXPECT_EQ(VQAvatarLoader::normalImage(missing)->name(), VQAvatarLoader::kDefaultAvatarName);
  }
}

// The delayed close runs on the main loop's clock; showing again drops it.
TEST(AccountKitViewsTest, PopoverClosesAfterItsDelayUnlessShownAgain) {
  TaskEnvironment env;
  auto popover = std::make_shared<VLPopoverController>();
  auto anchor = std::make_shared<NSView>();
  popover->showRelativeToRect({}, anchor, 1, 0);
  popover->schedule2ClosePopover();
  env.fastForwardBySeconds(VLPopoverController::kCloseDelay / 2);
  popover->showRelativeToRect({}, anchor, 1, 0);
  env.fastForwardBySeconds(VLPopoverController::kCloseDelay);
  EXPECT_TRUE(popover->isVisible());
  popover->schedule2ClosePopover();
  env.fastForwardBySeconds(VLPopoverController::kCloseDelay);
  EXPECT_FALSE(popover->isVisible());
  EXPECT_EQ(popover->positioningView(), anchor);
  EXPECT_EQ(popover->showCountForTesting(), 2);
}

class NotedEdits : public VLEditAvatarPanelDelegate {
 public:
  void avatarEditComplete(VLEditAvatarPanel& panel, std::shared_ptr<NSImage> out) override {
    closedFirst = !panel.isVisible();
    images.push_back(std::move(out));
  }
  std::vector<std::shared_ptr<NSImage>> images;
  bool closedFirst = false;
};

TEST(AccountKitViewsTest, EditPanelEndsAnEditWithOrWithoutAPicture) {
  auto panel = std::make_shared<VLEditAvatarPanel>();
  auto delegate = std::make_shared<NotedEdits>();
  panel->setEditDelegate(delegate);
  EXPECT_FALSE(panel->finishEditForTesting(true));  // nothing to edit
  panel->setInputImage(std::make_shared<NSImage>("big", NSSize{2000, 300}), false);
  panel->makeKeyAndOrderFront();
  ASSERT_TRUE(panel->finishEditForTesting(true));
  EXPECT_TRUE(delegate->closedFirst);
  panel->setInputImage(std::make_shared<NSImage>("big", NSSize{2000, 300}), true);
  ASSERT_TRUE(panel->finishEditForTesting(false));
  ASSERT_EQ(delegate->images.size(), 2u);
  EXPECT_EQ(delegate->images[0]->size(), (NSSize{512, 300}));
  EXPECT_EQ(delegate->images[1], nullptr);
}

}  // namespace
