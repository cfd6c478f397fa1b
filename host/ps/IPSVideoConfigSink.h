#pragma once

namespace ps {

class IPSVideoConfigSink {
 public:
  virtual ~IPSVideoConfigSink() = default;
};

}  // namespace ps
