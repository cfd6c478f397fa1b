#pragma once

#include "ps/IPSShareAnnoMgrSink.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSShareAnnoMgr {
 public:
  virtual ~IPSShareAnnoMgr() = default;
  virtual void AddSink(IPSShareAnnoMgrSink* sink) = 0;
  virtual void RemoveSink(IPSShareAnnoMgrSink* sink) = 0;
  virtual int IsAnnoToolbarShown() = 0;
  virtual void ShowOrHideAnnoToolbar(bool show) = 0;
  virtual void ClearAnnotations(const PSClearAnnotationRequest& request) = 0;
};

}  // namespace ps
