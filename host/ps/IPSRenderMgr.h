#pragma once

#include "ps/IPSRenderMgrSink.h"

namespace ps {

class IPSRenderMgr {
 public:
  virtual ~IPSRenderMgr() = default;
  virtual void AddSink(IPSRenderMgrSink* sink) = 0;
  virtual void RemoveSink(IPSRenderMgrSink* sink) = 0;
};

}  // namespace ps
