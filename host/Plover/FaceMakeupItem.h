#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

namespace velt_data {

// One downloadable face-makeup style (a filter or a studio effect) as the
// meeting and the settings service list it.
struct FaceMakeupItem_s {
  std::int32_t type = 0;
  std::int32_t index = 0;
  Bsk::CStringT<char> thumbPath;
  Bsk::CStringT<char> name;
};

}  // namespace velt_data
