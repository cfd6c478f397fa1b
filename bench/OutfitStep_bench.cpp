// The realistic-avatar flow's outfit step, meeting copy, in a 684-point
// window: rebuilding the row over 100 and 1,000 garments whose thumbnails
// are real 224 x 224 JPEG files (each read on every rebuild, as the records
// are made again), and updating the large preview from a garment's
// 1280 x 720 preview picture, read from its file each time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/SimulatedHost.h"
#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Egret/Controls.h"
#include "Egret/RealisticAvatarControls.h"
#include "ImageIO/ImageIO.h"
#include "Starling/VLConstraintMaker.h"
#include "support/TaskEnvironment.h"

namespace {

constexpr int kGarments = 100;
constexpr std::uint32_t kThumbnailSide = 224;
constexpr std::uint32_t kPreviewWidth = 1280, kPreviewHeight = 720;
constexpr int kJPEGQuality = 90;

ImageIOBitmap busyPicture(std::uint32_t width, std::uint32_t height, int seed) {
  ImageIOBitmap picture{width, height, std::vector<std::uint8_t>(std::size_t{width} * height * 4)};
  // Values step by 7 modulo 251: seed 3 starts with 21, 28, 35 and wraps from 245 to 1 at p = 33.
  // As 251 is prime, the pattern takes every value from 0 to 250 before it repeats, and it does
  // not line up with the four-byte pixels. The seed only shifts the start, so seeds 251 apart give
  // the same picture, though still in separate files.
  for (std::size_t p = 0; p < picture.rgba.size(); ++p)
    picture.rgba[p] = static_cast<std::uint8_t>((p + static_cast<std::size_t>(seed)) * 7 % 251);
  return picture;
}

// The meeting's store: `count` garments, the first one's preview on disk.
void seedGarments(const std::filesystem::path& dir, int count = kGarments) {
  nlohmann::json garments = nlohmann::json::array();
  auto preview = (dir / "preview.jpg").string();
  ImageIOWriteJPEG(busyPicture(kPreviewWidth, kPreviewHeight, 3), preview, kJPEGQuality);
  for (int i = 0; i < count; ++i) {
    auto thumbnail = (dir / ("garment-" + std::to_string(i) + ".jpg")).string();
    ImageIOWriteJPEG(busyPicture(kThumbnailSide, kThumbnailSide, i), thumbnail, kJPEGQuality);
    // The index counts from 1 while i counts from 0. Only the first garment is marked as
    // downloaded with a real path; the others have an empty path, though all carry the same
    // previewFileId.
    garments.push_back({{"type", 7},
                        {"index", i + 1},
                        {"thumbnail", thumbnail},
                        {"name", "Garment " + std::to_string(i + 1)},
                        {"preview", i == 0 ? "downloaded" : "missing"},
                        {"previewFileId", "pf"},
                        {"previewPath", i == 0 ? preview : ""}});
  }
  egret_controls::seedRealisticAvatars({{"garments", garments}});
}

struct Step {
  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {684, 523.5}}, NSWindowStyleMaskTitled);
  std::shared_ptr<VLRAChooseOutfitViewController> page = std::make_shared<VLRAChooseOutfitViewController>();
  Step() {
    // The photo is handed over before view() is first called, so the page already has it when its
    // view is made.
    page->setUploadPhoto(std::make_shared<NSImage>("photo", NSSize{640, 480}));
    auto view = page->view();
    view->setFrame({{0, 0}, {684, 523.5}});
    page->viewAppear([&] { window->setContentView(view); });
    window->makeKeyAndOrderFront();
    vl_layoutConstraints(view);
  }
};

void setUpHost() {
  app_controls::installSimulatedHost();
  egret_controls::setMeetingPresent(true);
}

void BM_OutfitStepReload(benchmark::State& state) {
  // Declared first and so destroyed last: the step and its page are gone before the environment
  // whose temporary directory holds their pictures.
  TaskEnvironment env;
  setUpHost();
  seedGarments(env.tempDirectory(), static_cast<int>(state.range(0)));
  Step step;
  for (auto _ : state) step.page->reloadData();
  state.counters["tiles"] = static_cast<double>(step.page->dataSource().size());
}
BENCHMARK(BM_OutfitStepReload)->Arg(kGarments)->Arg(10 * kGarments)->Unit(benchmark::kMillisecond);

void BM_OutfitStepUpdatePreviewImage(benchmark::State& state) {
  TaskEnvironment env;
  setUpHost();
  // The store is filled before the step is made, as the tile is looked up below without a reload
  // in between.
  seedGarments(env.tempDirectory());
  Step step;
  auto tile =
      std::dynamic_pointer_cast<VLContentCollectionViewItem>(step.page->collectionView()->itemAtIndexPath({0, 1}));
  // updatePreviewImage takes no argument, so the garment has to be selected on the page before the
  // loop starts.
  tile->setVLSelectedWithSelectableCheck(true);
  for (auto _ : state) step.page->updatePreviewImage();
  // The upload photo is 640 wide and the preview file 1280, so the counter tells which picture the
  // last update left showing; 0 means none.
  auto image = step.page->previewImageView()->image();
  state.counters["preview width"] = image ? image->size().width : 0;
}
BENCHMARK(BM_OutfitStepUpdatePreviewImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
