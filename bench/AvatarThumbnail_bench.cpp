// The photo-generated avatar's picture: a 1280 x 720 camera frame captured
// from the preview, wrapped at the preview's 496 x 279, mirrored and given
// its rounded corners, as Take picture makes it.
#include <benchmark/benchmark.h>

#include <memory>

#include "AppKit/NSView.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"
#include "Avatar/Editor/VLPGAvatarInitialController.h"
#include "Egret/Controls.h"
#include "Starling/NSImage+VLRoundCorners.h"
#include "support/TaskEnvironment.h"

namespace {

void BM_PhotoGeneratedPicture(benchmark::State& state) {
  TaskEnvironment env;
  egret_controls::setMeetingPresent(true);
  egret_controls::setCurrentCameraId("cam-1");
  auto preview = std::make_shared<NSView>();
  void* view = preview.get();
  auto session = VLHumanAvatarTraits::currentConfSession();
  VLHumanAvatarTraits::startCameraPreview(session, view, "cam-1");
  for (auto _ : state) {
    auto frame = VLHumanAvatarTraits::capturePreviewPicture(session, view);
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
