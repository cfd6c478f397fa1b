#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSShareAnnoMgrSink {
 public:
  virtual ~IPSShareAnnoMgrSink() = default;
  virtual void OnShareAnnotationStatusChanged(std::int32_t message, std::uint64_t data) { (void)message, (void)data; }
};

}  // namespace ps
