#pragma once

#include "ps/IPSShareAnnoMgrSink.h"

// Share annotation changes as an annotation broadcast, on the service's thread.
class VLPSShareAnnoMgrSink : public ps::IPSShareAnnoMgrSink {
 public:
  void OnShareAnnotationStatusChanged(std::int32_t message, std::uint64_t data) override;
};
