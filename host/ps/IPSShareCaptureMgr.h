#pragma once

#include "ps/IPSShareCaptureMgrSink.h"

namespace ps {

class IPSShareAnnoMgr;

class IPSShareCaptureMgr {
 public:
  virtual ~IPSShareCaptureMgr() = default;
  virtual IPSShareAnnoMgr* GetShareAnnoMgr() = 0;
  virtual void AddSink(IPSShareCaptureMgrSink* sink) = 0;
  virtual void RemoveSink(IPSShareCaptureMgrSink* sink) = 0;
};

}  // namespace ps
