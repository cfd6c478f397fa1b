#pragma once

#include "ps/PSTypes.h"

namespace ps {

// What feeds a render: for a camera preview, the camera.
class IPSVideoSource {
 public:
  virtual ~IPSVideoSource() = default;
  // The record of the feeding camera, owned by the source; null when no
  // camera feeds it.
  virtual const PSVideoDevice* GetVideoDevice() = 0;
};

}  // namespace ps
