#pragma once

#include "ps/IPSShareAnnoMgrSink.h"

namespace ps {

class IPSShareAnnoMgr {
 public:
  virtual ~IPSShareAnnoMgr() = default;
  virtual void AddSink(IPSShareAnnoMgrSink* sink) = 0;
  virtual void RemoveSink(IPSShareAnnoMgrSink* sink) = 0;
};

}  // namespace ps
