/*
 * Works the personal wallpaper window through the Meetings tab and its gallery controller. Opening
 * and closing go through the shared tab, which owns the way to the window, while picks, retries
 * and layout changes go straight to the gallery. state() joins the two, taking the frame and flags
 * from the window and the items and options from the gallery.
 */
#include "testing/Meeting/WallpaperGalleryTestApi.h"

#include "AppKit/NSWindow.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"

namespace velt_testing {

namespace {
// The event number open() sends to the tab.
constexpr int kOpenWallpaperEvent = 48;
constexpr const char* kNoSuchWallpaper = "no such wallpaper";

// Turns the controller's state into the record's own enum, so WallpaperRecords.h needs no
// controller header. None leaves the switch for the last return, which also catches a value
// outside the enum.
WallpaperDownload downloadOf(VLTapestrySettingViewController::DownloadState d) {
  using Download = VLTapestrySettingViewController::DownloadState;
  switch (d) {
    case Download::Succeeded:
      return WallpaperDownload::Downloaded;
    case Download::Failed:
      return WallpaperDownload::Failed;
    case Download::None:
      break;
  }
  return WallpaperDownload::None;
}
}  // namespace

WallpaperGalleryTestApi::WallpaperGalleryTestApi()
    : gallery_(VLSettingMeetingTab::shared()->tapestrySettingViewController()) {}

void WallpaperGalleryTestApi::open() {
  // The event lives on the stack and is passed by pointer, so it lasts only until open() returns.
  VUIClientSettingEventParam param{kOpenWallpaperEvent, {}, {}};
  VLSettingMeetingTab::shared()->onSettingUIEvent(&param);
}

Result<> WallpaperGalleryTestApi::pick(std::size_t index) {
  // The gallery judges the index itself; its false becomes the refusal, here and in retry().
  return gallery_->pickItemForTesting(index) ? Result<>::done() : Result<>::refused(kNoSuchWallpaper);
}

Result<> WallpaperGalleryTestApi::retry(std::size_t index) {
  return gallery_->retryItemForTesting(index) ? Result<>::done() : Result<>::refused(kNoSuchWallpaper);
}

void WallpaperGalleryTestApi::setLayout(unsigned long contentMode) {
  gallery_->changeContentModeForTesting(contentMode);
}

void WallpaperGalleryTestApi::close() { VLSettingMeetingTab::shared()->closeTapestrySettingWindow(); }

Result<WallpaperGalleryTestApi::State> WallpaperGalleryTestApi::state() const {
  // The window is looked up on each call and not kept. One that exists but is off screen is still
  // read, with visible false.
  auto window = VLSettingMeetingTab::shared()->tapestrySettingWindow();
  if (!window) return Result<State>::refused("the wallpaper window was never opened");
  State s;
  auto frame = window->frame();
  s.visible = window->isVisible();
  s.key = window->isKeyWindow();
  s.title = window->title();
  s.x = frame.origin.x;
  s.y = frame.origin.y;
  s.width = frame.size.width;
  s.height = frame.size.height;
  s.styleMask = window->styleMask();
  s.collectionBehavior = window->collectionBehavior();
  s.subtitle = gallery_->subtitle();
  s.transparencyHidden = gallery_->isTransparencyHidden();
  s.transparencyChecked = gallery_->isTransparencyChecked();
  s.transparency = gallery_->transparency();
  s.contentMode = gallery_->contentMode();
  // Download state is looked up by wallpaper ID and not by position, so items that share an ID
  // show the same state.
  for (const auto& item : gallery_->dataItems())
    s.items.push_back(
        {item->wallpaperID, item->title, item->path, downloadOf(gallery_->downloadStateForID(item->wallpaperID))});
  // With nothing selected, selected stays nullopt.
  if (const auto& selected = gallery_->selectedModel()) s.selected = selected->wallpaperID;
  s.reports = gallery_->reportsForTesting();
  return s;
}

}  // namespace velt_testing
