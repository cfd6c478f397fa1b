#pragma once

#include "ps/IPSShareCaptureMgrSink.h"

// Screen-share capture changes as share broadcasts, on the service's thread.
class VLPSShareCaptureMgrSink : public ps::IPSShareCaptureMgrSink {
 public:
  void OnShareCapturerStatusChanged(std::int32_t message, std::int32_t reason, std::int32_t value) override;
  void OnWindowOutOfDevice(const ps::NVQ_MC_DATA_BLOCK_SHARE_WINDOW_OUT_OF_DEVICE* record) override;
  void OnMacOverlayEnabled(std::int32_t value) override;
};
