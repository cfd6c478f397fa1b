#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

namespace velt_apps {
// The in-meeting apps platform's state; the module uses 0 (enabled) and 3.
using VappEnableState = std::uint32_t;

// One app's auto-open record: the app id and four values, the third being
// the way the app opens when a meeting starts.
struct AutoOpenAppInfo {
  Bsk::CStringT<char> appId;
  std::int32_t value0 = 0;
  std::int32_t value1 = 0;
  std::int32_t autoOpenType = 0;
  std::int32_t value3 = 0;
  bool operator==(const AutoOpenAppInfo&) const = default;
};
}  // namespace velt_apps
