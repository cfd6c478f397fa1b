#pragma once

namespace ps {

class IPSShareCaptureMgr;
class IPSShareConfig;

class IPSShareAgent {
 public:
  virtual ~IPSShareAgent() = default;
  virtual IPSShareConfig* GetShareConfig() = 0;
  virtual IPSShareCaptureMgr* GetShareCaptureMgr() = 0;
};

}  // namespace ps
