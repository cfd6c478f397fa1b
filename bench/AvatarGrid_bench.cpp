// The avatar editor's grid: filling it with 64, 640 or 6,400 element records
// whose thumbnails are real 112 x 112 PNG files (64 of them, taken in turn;
// each record's decoded once, as its cell first shows), and refilling it
// from the same records, which reads no file. The decoded-pixel counter says
// how often each shown thumbnail was decoded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Foundation/NSPathUtilities.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOSource.h"
#include "Starling/VLConstraintMaker.h"
#include "support/TaskEnvironment.h"

namespace {

constexpr int kFiles = 64;
constexpr std::uint32_t kSide = 112;

// Stands in for the editor as the grid's data source. Each call hands back a new vector of shared
// pointers, so the grid works on the same model objects as records, and a change to records needs
// a reloadData to show.
class Editor : public VLHumanAvatarElementViewDelegate {
 public:
  std::vector<std::shared_ptr<VLHumanAvatarElementModel>> datasInElementView(VLHumanAvatarElementView&) override {
    return records;
  }
  std::vector<std::shared_ptr<VLHumanAvatarElementModel>> records;
};

// The host's records, with busy thumbnails.
std::vector<velt_data::Custom3DAvatarElement_s> hostRecords(const std::filesystem::path& dir, std::int64_t count) {
  std::vector<std::string> files;
  for (int i = 0; i < kFiles; ++i) {
    files.push_back((dir / ("element-" + std::to_string(i) + ".png")).string());
    ImageIOBitmap picture{kSide, kSide, std::vector<std::uint8_t>(std::size_t{kSide} * kSide * 4)};
    // The start value shifts by one step per file: byte 0 is 0 in file 0 and 7 in file 1. As 7 and
    // 251 share no factor and there are fewer than 251 files, no two pictures are the same.
    for (std::size_t p = 0; p < picture.rgba.size(); ++p)
      picture.rgba[p] = static_cast<std::uint8_t>((p + i) * 7 % 251);
    ImageIOWritePNG(picture, files.back());
  }
  std::vector<velt_data::Custom3DAvatarElement_s> records;
  // Ids count from 1 while files wrap at 64: record 0 and record 64 have ids 1 and 65 but both
  // point at element-0.png.
  for (std::int64_t i = 0; i < count; ++i)
    records.push_back({{11, static_cast<int>(i + 1)},
                       0,
                       "Element " + std::to_string(i + 1),
                       files[static_cast<std::size_t>(i % kFiles)]});
  return records;
}

// A grid inside a window, with its delegate set and its layout done before any reload, so neither
// is part of what the benchmarks time. The members are initialised in the order written, before
// the constructor body joins them.
struct Grid {
  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {496, 606}}, NSWindowStyleMaskTitled);
  std::shared_ptr<Editor> editor = std::make_shared<Editor>();
  std::shared_ptr<VLHumanAvatarElementView> view = VLHumanAvatarElementView::initWithIconSize({60, 60});
  Grid() {
    view->setDelegate(editor);
    view->setFrame({{0, 0}, {496, 606}});
    window->contentView()->addSubview(view);
    vl_layoutConstraints(view);
  }
};

void BM_AvatarGridFill(benchmark::State& state) {
  // Declared before the grid, so it is destroyed after it and the thumbnail files' folder outlives
  // the views.
  TaskEnvironment env;
  auto host = hostRecords(env.tempDirectory(), state.range(0));
  Grid grid;
  std::uint64_t decoded = 0;
  for (auto _ : state) {
    // New models are made on every pass, so that no thumbnail held by the last pass's models
    // spares a decode. Making them is part of the measured time.
    grid.editor->records.clear();
    for (const auto& record : host)
      grid.editor->records.push_back(VLHumanAvatarElementModel::itemWithAvatarElement(&record));
    // The pixel count is a running total for the process, so only the difference across the reload
    // belongs to this pass.
    auto before = ImageIODecodedPixelCount();
    grid.view->reloadData();
    decoded += ImageIODecodedPixelCount() - before;
  }
  // Decoded pixels over the pixels of one decode per record per pass. With 64 records and one pass
  // the divisor is 64 x 112 x 112 = 802,816, so 1 means each was decoded once, and less than 1
  // that some were not decoded.
  state.counters["decodes per thumbnail"] =
      static_cast<double>(decoded) /
      (static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) * kSide * kSide);
  state.counters["cells"] = static_cast<double>(grid.view->collectionView()->subviews().size());
}
BENCHMARK(BM_AvatarGridFill)->Arg(64)->Arg(640)->Arg(6400)->Unit(benchmark::kMillisecond);

void BM_AvatarGridRefill(benchmark::State& state) {
  TaskEnvironment env;
  auto host = hostRecords(env.tempDirectory(), state.range(0));
  Grid grid;
  for (const auto& record : host)
    grid.editor->records.push_back(VLHumanAvatarElementModel::itemWithAvatarElement(&record));
  // The first fill happens before the timed loop, so its decodes are in neither the time nor the
  // counter.
  grid.view->reloadData();
  std::uint64_t decoded = 0;
  for (auto _ : state) {
    auto before = ImageIODecodedPixelCount();
    grid.view->reloadData();
    grid.view->updateAllItems();
    decoded += ImageIODecodedPixelCount() - before;
  }
  // A plain sum over all passes, not an average: a single decode in any pass leaves it above zero.
  state.counters["decoded pixels"] = static_cast<double>(decoded);
}
BENCHMARK(BM_AvatarGridRefill)->Arg(64)->Arg(640)->Arg(6400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
