#pragma once

#include <cstdint>

#include "Foundation/NSObject.h"

// One input channel of the working microphone.
class VLAudioChannelModel : public NSObject {
 public:
  bool isSelected = false;      // used for input
  std::int32_t sequenceId = 0;  // the channel number, from 1
};
