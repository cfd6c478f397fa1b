#pragma once

#include <vector>

#include "ps/IPSVideoFilterConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoFilterConfig {
 public:
  virtual ~IPSVideoFilterConfig() = default;
  virtual void AddSink(IPSVideoFilterConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoFilterConfigSink* sink) = 0;
  // The filters applied in a scene.
  virtual std::vector<PSVideoFilterSingleConfig> GetAppliedVideoFilters(PSScene scene) = 0;
};

}  // namespace ps
