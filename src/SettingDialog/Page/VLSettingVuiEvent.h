#pragma once

#include <cstdint>

#include "SettingDialog/Page/VLSettingItemController.h"

struct VUIClientSettingEventParam;

// One sorted panel event, made per event and dropped after dispatch.
struct VLSettingVuiEvent {
  VLSettingItemType itemType = 0;
  // 1 when the event comes from a meeting's settings page; only audio and
  // recording events set it.
  std::uint64_t type = 0;
  // The engine's parameter, borrowed for the call only.
  VUIClientSettingEventParam* eventParam = nullptr;
};
