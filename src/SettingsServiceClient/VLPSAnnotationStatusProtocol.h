#pragma once

#include <cstdint>

// Share annotation changes reported by the settings service, on its thread.
class VLPSAnnotationStatusProtocol {
 public:
  virtual ~VLPSAnnotationStatusProtocol() = default;
  virtual void onShareAnnotationStatusChanged(std::int32_t message) = 0;
};
