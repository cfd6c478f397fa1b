#pragma once

#include <cstdint>

#include "Foundation/NSObject.h"

struct VUIClientSettingEventParam;

// Item-controller types: 0 general, 1 video, 2 audio, 3 notification,
// 4 meeting, 5 recording, 6 share, 7 phone, 8 chat, 9 accessibility, 10 statistics.
using VLSettingItemType = std::int64_t;

// Base of the controllers that serve a declarative panel's events.
class VLSettingItemController : public NSObject {
 public:
  virtual VLSettingItemType type() const = 0;
  virtual void onSettingUIEvent(VUIClientSettingEventParam* eventParam) { (void)eventParam; }
  // The statistics controller refreshes its bandwidth-limit information.
  virtual void eventBandWidthLimitChanged() {}
};
