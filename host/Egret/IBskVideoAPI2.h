#pragma once

#include <cstdint>

// The video interface's second interface, as far as the settings use it.
class IBskVideoAPI2 {
 public:
  virtual ~IBskVideoAPI2() = default;
  // Non-zero while the own video is mirrored; the settings ask with 0.
  virtual int IsMirrorMyVideo(std::int32_t option) = 0;
};
