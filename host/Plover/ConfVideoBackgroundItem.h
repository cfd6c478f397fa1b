#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

namespace velt_data {

// A virtual background as the meeting and the settings service list it.
// Types 0 and 1 are images, 2 and 3 videos. flags: 1 uploaded by an
// administrator, 2 the administrator's default, 4 built in; flags2: 1 a
// summit event's, 2 the host's branding.
struct ConfVideoBackgroundItem_s {
  Bsk::CStringT<char> name;
  Bsk::CStringT<char> path;
  Bsk::CStringT<char> guid;
  Bsk::CStringT<char> thumbPath;
  std::uint32_t type = 0;
  std::int32_t index = 0;
  std::uint32_t flags = 0;
  std::uint32_t flags2 = 0;
  Bsk::CStringT<char> category;
  Bsk::CStringT<char> categoryName;
};

}  // namespace velt_data
