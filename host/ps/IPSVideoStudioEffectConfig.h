#pragma once

#include "ps/IPSVideoStudioEffectConfigSink.h"

namespace ps {

class IPSVideoStudioEffectConfig {
 public:
  virtual ~IPSVideoStudioEffectConfig() = default;
  virtual void AddSink(IPSVideoStudioEffectConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoStudioEffectConfigSink* sink) = 0;
  // Studio effects kept for future meetings: non-zero when they are.
  virtual std::int32_t IsStudioEffectSettingPersist(PSScene scene, std::int32_t option) = 0;
  virtual void SetStudioEffectSettingPersist(PSScene scene, bool persist) = 0;
};

}  // namespace ps
