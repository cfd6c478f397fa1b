#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "Plover/PhotorealisticAvatarElement.h"

namespace velt_data {

// The parts of a cartoon avatar by kind: element, colour and effect
// categories are plain numbers of the host's.
using Custom3DAvatarElementCategory = int;
using Custom3DAvatarElementColorCategory = int;
using Custom3DAvatarElementEffectCategory = int;

// One element of a category as the meeting and the settings service list it;
// the reserved field is the host's own.
struct Custom3DAvatarElement_s {
  Custom3DAvatarElementId elementId;
  std::uint64_t reserved = 0;
  Bsk::CStringT<char> name;
  Bsk::CStringT<char> thumbPath;
};

// An effect (age, body) has the element's form.
struct Custom3DAvatarElementEffect_s {
  Custom3DAvatarElementId elementId;
  std::uint64_t reserved = 0;
  Bsk::CStringT<char> name;
  Bsk::CStringT<char> thumbPath;
};

// A colour of a colour category, packed 0xRRGGBB.
struct Custom3DAvatarElementColor_s {
  Custom3DAvatarElementId elementId;
  std::uint64_t reserved = 0;
  Bsk::CStringT<char> name;
  std::uint64_t color = 0;
};

}  // namespace velt_data
