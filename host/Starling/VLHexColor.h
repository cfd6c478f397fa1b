#pragma once

#include <cstdint>

#include "AppKit/NSColor.h"

// An appearance-dependent colour from a light and a dark RGB value.
inline NSColor VLHexColor(std::uint32_t light, std::uint32_t dark) { return NSColor::withHex(light, dark); }
