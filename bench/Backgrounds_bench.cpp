// The Backgrounds part: a tile's thumbnail from a camera-sized JPEG, the
// size check of that image and of one already within the limits, the
// readers beside plain libjpeg-turbo on the same files, the background list
// over many records, a reload of the Backgrounds sections with many
// categories, and tiles rebound to other backgrounds as a scroll does.
#include <benchmark/benchmark.h>

#include <cstdio>
// After <cstdio>: jpeglib needs FILE and size_t declared first.
#include <jpeglib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Foundation/NSPathUtilities.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOSource.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsImageImport.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "ps/Controls.h"
#include "support/TaskEnvironment.h"

namespace {

// A busy picture (no two neighbours alike), so decoding costs what a photo's would.
std::string photoOfSize(const std::filesystem::path& dir, std::uint32_t width, std::uint32_t height) {
  auto path = (dir / ("photo-" + std::to_string(width) + ".jpg")).string();
  if (!std::filesystem::exists(path)) {
    ImageIOBitmap photo{width, height, std::vector<std::uint8_t>(std::size_t{width} * height * 4)};
    for (std::size_t i = 0; i < photo.rgba.size(); ++i) photo.rgba[i] = static_cast<std::uint8_t>(i * 7 % 251);
    ImageIOWriteJPEG(photo, path, 85);
  }
  return path;
}
std::string cameraPhoto(const std::filesystem::path& dir) { return photoOfSize(dir, 4000, 3000); }
std::string fullHDPhoto(const std::filesystem::path& dir) { return photoOfSize(dir, 1920, 1080); }

// Plain libjpeg-turbo, as a program of its own would use it: a stdio
// source, its default RGB rows read one at a time into one buffer.
struct PlainJPEG {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::FILE* file;
  explicit PlainJPEG(const std::string& path) : file(std::fopen(path.c_str(), "rb")) {
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
  }
  ~PlainJPEG() {
    jpeg_destroy_decompress(&info);
    std::fclose(file);
  }
  std::size_t decode(unsigned denominator) {
    info.scale_num = 1;
    info.scale_denom = denominator;
    jpeg_start_decompress(&info);
    std::size_t stride = std::size_t{info.output_width} * info.output_components;
    std::unique_ptr<JSAMPLE[]> pixels(new JSAMPLE[stride * info.output_height]);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = pixels.get() + info.output_scanline * stride;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    benchmark::DoNotOptimize(pixels.get());
    return stride * info.output_height;
  }
};

void BM_PlainHeader(benchmark::State& state) {
  TaskEnvironment env;
  auto photo = fullHDPhoto(env.tempDirectory());
  for (auto _ : state) {
    PlainJPEG plain(photo);
    benchmark::DoNotOptimize(plain.info.image_width);
  }
}
BENCHMARK(BM_PlainHeader)->Unit(benchmark::kMicrosecond);

// What the size check reads to learn the size: the header, as the import opens it.
void BM_SourceHeader(benchmark::State& state) {
  TaskEnvironment env;
  auto photo = fullHDPhoto(env.tempDirectory());
  for (auto _ : state) {
    auto source = ImageIOSource::createWithPath(photo);
    benchmark::DoNotOptimize(source->width());
  }
}
BENCHMARK(BM_SourceHeader)->Unit(benchmark::kMicrosecond);

// The camera photo decoded whole, at a half and at an eighth.
void BM_PlainDecode(benchmark::State& state) {
  TaskEnvironment env;
  auto photo = cameraPhoto(env.tempDirectory());
  for (auto _ : state) benchmark::DoNotOptimize(PlainJPEG(photo).decode(static_cast<unsigned>(state.range(0))));
}
BENCHMARK(BM_PlainDecode)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_FullDecode(benchmark::State& state) {
  TaskEnvironment env;
  auto photo = cameraPhoto(env.tempDirectory());
  for (auto _ : state) benchmark::DoNotOptimize(ImageIOReadFile(photo));
}
BENCHMARK(BM_FullDecode)->Unit(benchmark::kMillisecond);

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

// An image already within 1920 x 1080: its header, and the decode its thumbnail needs.
void BM_SizeCheckWithinLimits(benchmark::State& state) {
  TaskEnvironment env;
  NSSetHomeDirectoryForTesting((env.tempDirectory() / "home").string());
  auto photo = fullHDPhoto(env.tempDirectory());
  for (auto _ : state) {
    std::shared_ptr<NSImage> thumbnail;
    benchmark::DoNotOptimize(VLVirtualEffectsImageImport::checkAndResolveSizeImage(photo, &thumbnail, "bench"));
  }
}
BENCHMARK(BM_SizeCheckWithinLimits)->Unit(benchmark::kMillisecond);

void BM_PlainThumbnailDecode(benchmark::State& state) {
  TaskEnvironment env;
  auto photo = fullHDPhoto(env.tempDirectory());
  for (auto _ : state) benchmark::DoNotOptimize(PlainJPEG(photo).decode(8));
}
BENCHMARK(BM_PlainThumbnailDecode)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_BackgroundList)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_BackgroundsReload(benchmark::State& state) {
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  egret_controls::setMeetingPresent(true);
  egret_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  seed(env.tempDirectory(), static_cast<int>(state.range(0)), 20);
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
BENCHMARK(BM_BackgroundsReload)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// 1,000 main tiles each rebound to another background whose thumbnail the
// model already holds: setModel (and so updateUI), then the container's
// updateLayer. Tiles never read files: the decode counter stays put.
void BM_TileRebind(benchmark::State& state) {
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  ps_controls::installSimulatedService();
  constexpr int kTiles = 1000, kFiles = 20;
  std::vector<std::string> files;
  for (int i = 0; i < kFiles; ++i) {
    files.push_back((env.tempDirectory() / ("bg" + std::to_string(i) + ".png")).string());
    ImageIOWritePNG(ImageIOBitmap{224, 126, std::vector<std::uint8_t>(224 * 126 * 4, static_cast<std::uint8_t>(i))},
                    files.back());
  }
  std::vector<std::shared_ptr<VLSTVirtualEffectsCollectionItemVBModel>> models;
  for (int i = 0; i < 2 * kTiles; ++i) {
    velt_data::ConfVideoBackgroundItem_s r;
    r.name = "bg " + std::to_string(i);
    r.path = files[static_cast<std::size_t>(i % kFiles)];
    r.guid = "g" + std::to_string(i);
    r.type = 1;
    models.push_back(VLSTVirtualEffectsCollectionItemVBModel::initWithConfVideoBackgroundItem(&r));
    models.back()->fetchIconCompletion([](std::shared_ptr<NSImage>) {});
  }
  DispatchWaitForPoolIdle();
  env.runUntilIdle();
  std::vector<std::shared_ptr<VLSTVirtualEffectsCollectionViewVBItem>> tiles;
  for (int i = 0; i < kTiles; ++i) {
    tiles.push_back(std::make_shared<VLSTVirtualEffectsCollectionViewVBItem>());
    tiles.back()->view()->setFrameSize({112, 63});
    tiles.back()->setModel(models[tiles.size() - 1]);  // built once, as on screen before a scroll
  }
  auto decoded = ImageIODecodedPixelCount();
  std::size_t offset = 0;
  for (auto _ : state) {
    offset = offset ? 0 : kTiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      tiles[i]->setModel(models[i + offset]);
      tiles[i]->imageContainerView()->updateLayer();
    }
  }
  state.counters["decodedPixels"] = static_cast<double>(ImageIODecodedPixelCount() - decoded);
}
BENCHMARK(BM_TileRebind)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
