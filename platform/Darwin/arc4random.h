#pragma once

#include <cstdint>

namespace darwin {
// A uniform draw below the bound, without modulo bias (0 for a bound of 0).
// Tests may set the draws it gives next (darwin_controls::setUniformDraws).
std::uint32_t arc4random_uniform(std::uint32_t upperBound);
}  // namespace darwin
