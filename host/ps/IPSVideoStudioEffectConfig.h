#pragma once

#include "ps/IPSVideoStudioEffectConfigSink.h"

namespace ps {

class IPSVideoStudioEffectConfig {
 public:
  virtual ~IPSVideoStudioEffectConfig() = default;
  virtual void AddSink(IPSVideoStudioEffectConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoStudioEffectConfigSink* sink) = 0;
};

}  // namespace ps
