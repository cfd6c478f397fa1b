#pragma once

namespace ps {

class IPSVideoStudioEffectConfigSink {
 public:
  virtual ~IPSVideoStudioEffectConfigSink() = default;
};

}  // namespace ps
