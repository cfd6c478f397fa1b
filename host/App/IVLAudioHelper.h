#pragma once

#include <cstdint>

// Router singleton of the host's audio service: features the settings hold
// while their pages show, by number.
class IVLAudioHelper {
 public:
  virtual ~IVLAudioHelper() = default;
  virtual void addAudioFeature(std::int32_t feature) = 0;
  virtual void releaseAudioFeature(std::int32_t feature) = 0;
};
