#pragma once

#include "ps/IPSVideoDeviceMgrSink.h"

namespace ps {

class IPSVideoDeviceMgr {
 public:
  virtual ~IPSVideoDeviceMgr() = default;
  virtual void AddSink(IPSVideoDeviceMgrSink* sink) = 0;
  virtual void RemoveSink(IPSVideoDeviceMgrSink* sink) = 0;
};

}  // namespace ps
