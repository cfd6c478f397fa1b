#pragma once

namespace ps {

class IPSShareConfig {
 public:
  virtual ~IPSShareConfig() = default;
};

}  // namespace ps
