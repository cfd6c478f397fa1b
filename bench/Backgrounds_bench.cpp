// The Backgrounds part: a tile's thumbnail from a camera-sized JPEG, the
// size check of that image, the background list over many records, and a
// reload of the Backgrounds sections with many categories.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "Egret/Controls.h"
#include "Foundation/NSPathUtilities.h"
#include "ImageIO/ImageIO.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsImageImport.h"
#include "support/TaskEnvironment.h"

namespace {

std::string cameraPhoto(const std::filesystem::path& dir) {
  auto path = (dir / "camera.jpg").string();
  if (!std::filesystem::exists(path)) {
    ImageIOBitmap photo{4000, 3000, std::vector<std::uint8_t>(std::size_t{4000} * 3000 * 4)};
    for (std::size_t i = 0; i < photo.rgba.size(); ++i) photo.rgba[i] = static_cast<std::uint8_t>(i * 7 % 251);
    ImageIOWriteJPEG(photo, path, 85);
  }
  return path;
}

void BM_TileThumbnail(benchmark::State& state) {
  TaskEnvironment env;
  auto photo = cameraPhoto(env.tempDirectory());
  for (auto _ : state) benchmark::DoNotOptimize(vl_imageSourceThumbnail(photo, 224, true, true));
}
BENCHMARK(BM_TileThumbnail)->Unit(benchmark::kMillisecond);

void BM_SizeCheckToFullHD(benchmark::State& state) {
  TaskEnvironment env;
  NSSetHomeDirectoryForTesting((env.tempDirectory() / "home").string());
  auto photo = cameraPhoto(env.tempDirectory());
  for (auto _ : state) {
    std::shared_ptr<NSImage> thumbnail;
    auto path = VLVirtualEffectsImageImport::checkAndResolveSizeImage(photo, &thumbnail, "bench");
    if (path) std::filesystem::remove(*path);
  }
}
BENCHMARK(BM_SizeCheckToFullHD)->Unit(benchmark::kMillisecond);

// Meeting records over real files, in categories of 20 when asked.
void seed(const std::filesystem::path& dir, int count, int perCategory) {
  auto file = (dir / "bg.jpg").string();
  std::ofstream(file) << "x";
  std::vector<velt_data::ConfVideoBackgroundItem_s> records;
  for (int i = 0; i < count; ++i) {
    velt_data::ConfVideoBackgroundItem_s r;
    r.name = "bg " + std::to_string(i);
    r.path = file;
    r.guid = "g" + std::to_string(i);
    r.type = 1;
    if (perCategory > 0) {
      r.category = "c" + std::to_string(i / perCategory);
      r.categoryName = "Category " + std::to_string(i / perCategory);
    }
    records.push_back(r);
  }
  egret_controls::setVirtualBackgrounds(records, {file});
}

void BM_BackgroundList(benchmark::State& state) {
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  egret_controls::setMeetingPresent(true);
  seed(env.tempDirectory(), static_cast<int>(state.range(0)), 0);
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
  for (auto _ : state) benchmark::DoNotOptimize(manager->vbItems());
}
BENCHMARK(BM_BackgroundList)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_BackgroundsReload(benchmark::State& state) {
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  egret_controls::setMeetingPresent(true);
  egret_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  seed(env.tempDirectory(), 1000, 20);
  auto view = std::make_shared<VLContentCollectionView>(NSRect{{0, 0}, {600, 500}});
  view->setCollectionViewLayout(std::make_shared<NSCollectionViewFlowLayout>());
  auto section = VLVECollectionVBViewModel::make(view);
  section->setScene(1);
  section->reloadData();
  for (auto _ : state) {
    section->refreshDataAndReloadUI();
    // The tiles of the section on screen: the first category's.
    auto& visible = *section->categorySectionViewModels().front();
    for (std::int64_t i = 0; i < visible.numberOfItems(); ++i)
      benchmark::DoNotOptimize(visible.itemForRepresentedObjectAtIndexPath({1, i}));
  }
  state.counters["categories"] = static_cast<double>(section->categorySectionViewModels().size());
}
BENCHMARK(BM_BackgroundsReload)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
