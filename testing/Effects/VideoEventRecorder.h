#pragma once

// Hears what the Video tile tells the previews: a router target of the video
// events for as long as its owner keeps it.

#include <memory>
#include <vector>

#include "Foundation/NSObject.h"
#include "Helper/VLVideoEventProtocol.h"
#include "testing/Effects/VideoTabRecords.h"

namespace velt_testing {

class VideoEventRecorder : public NSObject, public VLVideoEventProtocol {
 public:
  // Made and registered with the router.
  static std::shared_ptr<VideoEventRecorder> listen();

  // What it heard since the last take, in order.
  std::vector<VideoEvent> take();

  void startPreview() override { heard_.push_back(VideoEvent::Start); }
  void stopPreview() override { heard_.push_back(VideoEvent::Stop); }
  void updatePreview() override { heard_.push_back(VideoEvent::Update); }
  void onChangeMirror() override { heard_.push_back(VideoEvent::Mirror); }

 private:
  std::vector<VideoEvent> heard_;
};

}  // namespace velt_testing
