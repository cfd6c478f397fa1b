#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSShareCaptureMgrSink {
 public:
  virtual ~IPSShareCaptureMgrSink() = default;
  virtual void OnShareCapturerStatusChanged(std::int32_t message, std::int32_t reason, std::int32_t value) {
    (void)message, (void)reason, (void)value;
  }
  virtual void OnWindowOutOfDevice(const NVQ_MC_DATA_BLOCK_SHARE_WINDOW_OUT_OF_DEVICE* record) { (void)record; }
  virtual void OnMacOverlayEnabled(std::int32_t value) { (void)value; }
};

}  // namespace ps
