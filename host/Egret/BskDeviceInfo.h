#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

// A camera, microphone or speaker as the meeting lists it. Lists hand out
// pointers the interface owns; a null entry may appear and is skipped.
struct BskDeviceInfo {
  Bsk::CStringT<char> deviceID;
  Bsk::CStringT<char> deviceName;
  std::int32_t selected = 0;  // non-zero: the meeting's current device
};
