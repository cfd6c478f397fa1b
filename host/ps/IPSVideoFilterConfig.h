#pragma once

#include "ps/IPSVideoFilterConfigSink.h"

namespace ps {

class IPSVideoFilterConfig {
 public:
  virtual ~IPSVideoFilterConfig() = default;
  virtual void AddSink(IPSVideoFilterConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoFilterConfigSink* sink) = 0;
};

}  // namespace ps
