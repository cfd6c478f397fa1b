#pragma once

#include "ps/IPSAudioDeviceMgrSink.h"

namespace ps {

class IPSAudioDeviceMgr {
 public:
  virtual ~IPSAudioDeviceMgr() = default;
  virtual void AddSink(IPSAudioDeviceMgrSink* sink) = 0;
  virtual void RemoveSink(IPSAudioDeviceMgrSink* sink) = 0;
};

}  // namespace ps
