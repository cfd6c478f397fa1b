#pragma once

#include <cstdint>

// The look the user chose on the appearance step, sent with the photo.
enum VLRealisticAvatarStyle : std::int64_t {
  VLRealisticAvatarStyleRealistic = 0,
  VLRealisticAvatarStyleStylized = 1,
};
