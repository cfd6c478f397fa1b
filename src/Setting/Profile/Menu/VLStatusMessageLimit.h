#pragma once

#include <string>

// The status message holds at most this many UTF-16 units.
inline constexpr std::size_t kVLStatusMessageMaxUnits = 60;

// The UTF-8 text cut to its first kVLStatusMessageMaxUnits UTF-16 units. A
// character that needs two units and would straddle the limit goes whole, so
// no lone surrogate half remains.
std::string VLStatusMessageCut(const std::string& text);
