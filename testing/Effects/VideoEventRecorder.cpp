#include "testing/Effects/VideoEventRecorder.h"

#include <utility>

#include "Starling/VLRouterCenter.h"

namespace velt_testing {

std::shared_ptr<VideoEventRecorder> VideoEventRecorder::listen() {
  auto recorder = std::make_shared<VideoEventRecorder>();
  VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(recorder);
  return recorder;
}

std::vector<VideoEvent> VideoEventRecorder::take() { return std::exchange(heard_, {}); }

}  // namespace velt_testing
