// The realistic-avatar flow's Continue on the photo preview, from a decoded
// photo to the upload call: a 4032 x 3024 photo is scaled to 1280 x 960 and
// written as a JPEG (quality 0.8), a 1280 x 720 one is written as it is, as a
// PNG; each Continue also deletes the file of the one before. The meeting
// copy, over the simulated meeting; the effects manager is the scaling both
// processes' managers share. The photo is written on a worker and the flow
// goes on from the main queue: the CPU time is the main thread's, the real
// time the whole Continue, write included.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Foundation/NSPathUtilities.h"
#include "ImageIO/ImageIOBitmap.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLVirtualEffectsImageImport.h"
#include "support/TaskEnvironment.h"

namespace {

class EffectsMgr : public IVLVirtualEffectsMgr {
 public:
  void closeVirtualEffectsWindow() override {}
  std::optional<std::string> resizeImageProportionally(const std::shared_ptr<NSImage>& image,
                                                       double maxLongSide) override {
    return VLVirtualEffectsImageImport::resizeImageProportionally(image, maxLongSide, "VLVirtualEffectsMgr");
  }
};

// A camera-like photo: smooth gradients with some grain.
std::shared_ptr<NSImage> decodedPhoto(std::uint32_t width, std::uint32_t height) {
  auto bitmap = std::make_shared<ImageIOBitmap>();
  bitmap->width = width;
  bitmap->height = height;
  bitmap->rgba.resize(std::size_t{width} * height * 4);
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      auto* p = &bitmap->rgba[(std::size_t{y} * width + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 255 / width);
      p[1] = static_cast<std::uint8_t>(y * 255 / height);
      p[2] = static_cast<std::uint8_t>((x * 31 + y * 17) % 64 + 96);
      p[3] = 255;
    }
  auto image = std::make_shared<NSImage>("", NSSize{static_cast<double>(width), static_cast<double>(height)});
  image->setBitmap(bitmap);
  return image;
}

void BM_CreationFlowContinue(benchmark::State& state) {
  TaskEnvironment env;
  NSSetHomeDirectoryForTesting(env.tempDirectory().string());
  egret_controls::setMeetingPresent(true);
  VLRouterCenter::shared().registerSingletonForProtocol<IVLVirtualEffectsMgr>(std::make_shared<EffectsMgr>());
  auto photo = decodedPhoto(static_cast<std::uint32_t>(state.range(0)), static_cast<std::uint32_t>(state.range(1)));
  auto flow = std::make_shared<VLRACreationFlowController>();
  flow->view();
  flow->chooseAvatarViewControllerDidSelectRealistic();
  flow->uploadPhotoViewControllerDidTakePhoto(photo);
  for (auto _ : state) {
    flow->photoPreviewViewControllerDidContinue(photo);
    DispatchWaitForPoolIdle();
    env.runUntilIdle();
    state.PauseTiming();
    if (flow->currentStep() != VLRealisticAvatarCreationStepVerify) state.SkipWithError("the upload did not start");
    flow->switchToStep(VLRealisticAvatarCreationStepPhotoPreview);
    env.runUntilIdle();
    egret_controls::clearCalls();
    state.ResumeTiming();
  }
  flow.reset();
  VLRouterCenter::shared().resetForTesting();
  egret_controls::reset();
  NSSetHomeDirectoryForTesting(std::nullopt);
}
BENCHMARK(BM_CreationFlowContinue)->Args({4032, 3024})->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
