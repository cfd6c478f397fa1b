#pragma once

namespace ps {

class IPSVideoConfig;
class IPSVideoDeviceMgr;

class IPSVideoAgent {
 public:
  virtual ~IPSVideoAgent() = default;
  virtual IPSVideoConfig* GetVideoConfig() = 0;
  virtual IPSVideoDeviceMgr* GetVideoDeviceMgr() = 0;
};

}  // namespace ps
