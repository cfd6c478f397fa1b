// Saving an avatar's thumbnail: a 240 x 240 bitmap encoded as PNG and
// published under the first free dated name, into an empty avatar folder and
// into one already holding 100 thumbnails of the same second (so 100 names
// are tried and taken before the free one).
//
// The photo-generated avatar's picture: a 1280 x 720 camera frame captured
// from the preview, wrapped at the preview's 496 x 279, mirrored and given
// its rounded corners, as Take picture makes it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSView.h"
#include "Avatar/Editor/VLHumanAvatarConferenceBackend.h"
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Editor/VLPGAvatarInitialController.h"
#include "Egret/Controls.h"
#include "Foundation/NSDateFormatter.h"
#include "Foundation/NSPathUtilities.h"
#include "Plover/Controls.h"
#include "Plover/Custom3DAvatarPicture.h"
#include "Starling/NSImage+VLRoundCorners.h"
#include "support/TaskEnvironment.h"

namespace {

constexpr std::uint32_t kSide = 240;
constexpr int kTaken = 100;

std::shared_ptr<NSBitmapImageRep> thumbnail() {
  velt_data::Custom3DAvatarComponent look;
  for (int category : {2, 3, 4, 6, 7, 9, 11, 12}) look.elements[category] = {category, 1};
  look.colors = {{12, 0x3A2A1A}, {3, 0x1C1C1C}};
  return std::make_shared<NSBitmapImageRep>(velt_data::drawCustom3DAvatarComponent(look, kSide, kSide));
}

void run(benchmark::State& state, int taken) {
  TaskEnvironment env;
  auto folder = env.tempDirectory() / "Custom3DAvatar";
  plover_controls::setCustom3DAvatarPath(folder.string());
  // Every save in one second, as a burst of saves is.
  NSSetDateForTesting(NSDateNow());
  auto first = VLHumanAvatarMgr::saveImageWithImageRep(thumbnail());
  auto stem = std::filesystem::path(first).stem().string();
  std::filesystem::remove(first);
  for (int n = 0; n < taken; ++n)
    std::ofstream(folder / (n == 0 ? stem + ".png" : stem + "(" + std::to_string(n) + ").png")) << "taken";
  auto image = thumbnail();
  for (auto _ : state) {
    auto path = VLHumanAvatarMgr::saveImageWithImageRep(image);
    state.PauseTiming();
    if (path.empty() || (taken && path.find("(" + std::to_string(taken) + ").png") == std::string::npos)) {
      state.SkipWithError(("not the name expected: " + path).c_str());
      break;
    }
    std::filesystem::remove(path);
    state.ResumeTiming();
  }
  plover_controls::setCustom3DAvatarPath(std::nullopt);
  NSSetDateForTesting(std::nullopt);
}

void BM_ThumbnailSaveEmptyFolder(benchmark::State& state) { run(state, 0); }
BENCHMARK(BM_ThumbnailSaveEmptyFolder)->Unit(benchmark::kMicrosecond);

void BM_ThumbnailSaveCrowdedFolder(benchmark::State& state) { run(state, kTaken); }
BENCHMARK(BM_ThumbnailSaveCrowdedFolder)->Unit(benchmark::kMicrosecond);
void BM_PhotoGeneratedPicture(benchmark::State& state) {
  TaskEnvironment env;
  egret_controls::setMeetingPresent(true);
  egret_controls::setCurrentCameraId("cam-1");
  auto preview = std::make_shared<NSView>();
  void* view = preview.get();
  auto& backend = VLHumanAvatarEditorCopy::conferenceBackend();
  auto session = backend.currentConfSession();
  backend.startCameraPreview(session, view, "cam-1");
  for (auto _ : state) {
    auto frame = backend.capturePreviewPicture(session, view);
    auto picture = std::make_shared<NSImage>(std::string(), VLPGAvatarInitialController::kPreviewSize);
    picture->setBitmap(frame->pixels());
    auto rounded = vlRoundCornersImage(*VLPGAvatarInitialController::mirrorImage(picture),
                                       VLPGAvatarInitialController::kPictureRadius);
    benchmark::DoNotOptimize(rounded->bitmap()->rgba.data());
  }
  egret_controls::reset();
}
BENCHMARK(BM_PhotoGeneratedPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
