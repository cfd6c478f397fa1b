#pragma once

namespace ps {

class IPSAudioAgent;
class IPSCanvasMgr;
class IPSMediaClient;
class IPSMediaDataUtil;
class IPSRenderMgr;
class IPSShareAgent;
class IPSVideoAgent;

class IPSMediaAgent {
 public:
  virtual ~IPSMediaAgent() = default;
  virtual IPSMediaClient* GetMediaClient() = 0;
  virtual IPSAudioAgent* GetAudioAgent() = 0;
  virtual IPSVideoAgent* GetVideoAgent() = 0;
  virtual IPSShareAgent* GetShareAgent() = 0;
  virtual IPSRenderMgr* GetRenderMgr() = 0;
  virtual IPSCanvasMgr* GetCanvasMgr() = 0;
  // The utility through which the service loads image files; not owned.
  virtual void SetMediaDataUtil(IPSMediaDataUtil* util) = 0;
};

}  // namespace ps
