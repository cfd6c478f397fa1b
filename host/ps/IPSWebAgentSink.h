#pragma once

namespace ps {

class IPSWebAgentSink {
 public:
  virtual ~IPSWebAgentSink() = default;
};

}  // namespace ps
