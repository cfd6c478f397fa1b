#pragma once

namespace ps {

class IPSShareAnnoMgrSink {
 public:
  virtual ~IPSShareAnnoMgrSink() = default;
};

}  // namespace ps
