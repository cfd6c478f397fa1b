#pragma once

#include "ps/IPSAudioConfigSink.h"

namespace ps {

class IPSAudioConfig {
 public:
  virtual ~IPSAudioConfig() = default;
  virtual void AddSink(IPSAudioConfigSink* sink) = 0;
  virtual void RemoveSink(IPSAudioConfigSink* sink) = 0;
};

}  // namespace ps
