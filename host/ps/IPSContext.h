#pragma once

#include "ps/IPSContextSink.h"
#include "ps/IPSMeetingUIConfig.h"

namespace ps {

class IPSContext {
 public:
  virtual ~IPSContext() = default;
  virtual void AddSink(IPSContextSink* sink) = 0;
  virtual void RemoveSink(IPSContextSink* sink) = 0;
  // 1 when the web enables the auto-hide option of meeting controls.
  virtual int IsWebEnableAutoHideInterfaces() = 0;
  virtual IPSMeetingUIConfig* GetMeetingUIConfig() = 0;
};

}  // namespace ps
