#pragma once

#include <cstdint>
#include <vector>

#include "Plover/PhotorealisticAvatarElement.h"

namespace velt_data {

// What a cartoon avatar is made of: the chosen element of each kind (with
// its colour and effect choices), by element id, in the host's order.
struct Custom3DAvatarComponent {
  std::vector<Custom3DAvatarElementId> elements;
};

inline bool operator==(const Custom3DAvatarComponent& a, const Custom3DAvatarComponent& b) {
  if (a.elements.size() != b.elements.size()) return false;
  for (std::size_t i = 0; i < a.elements.size(); ++i)
    if (a.elements[i].type != b.elements[i].type || a.elements[i].index != b.elements[i].index) return false;
  return true;
}

}  // namespace velt_data
