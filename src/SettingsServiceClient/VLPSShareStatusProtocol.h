#pragma once

#include <cstdint>

// Screen-share capture changes reported by the settings service, on its thread.
class VLPSShareStatusProtocol {
 public:
  virtual ~VLPSShareStatusProtocol() = default;
  virtual void psOnShareCapturerStatusChanged(long message, long reason) { (void)message, (void)reason; }
  virtual void psOnMacOverlayEnabled(bool enabled) { (void)enabled; }
  virtual void psOnWindowOutOfDeviceWithWindowID(std::uint32_t windowID, bool active) { (void)windowID, (void)active; }
};
