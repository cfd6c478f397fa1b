#pragma once

#include <cstdint>

#include "Curlew/VuiAny.h"

// One event of a declarative settings panel; borrowed for the call only.
struct VUIClientSettingEventParam {
  std::uint32_t eventId = 0;
  vui::any arg1;
  vui::any arg2;
};
