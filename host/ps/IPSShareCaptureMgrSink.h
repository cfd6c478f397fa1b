#pragma once

namespace ps {

class IPSShareCaptureMgrSink {
 public:
  virtual ~IPSShareCaptureMgrSink() = default;
};

}  // namespace ps
