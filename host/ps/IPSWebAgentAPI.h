#pragma once

#include "ps/IPSWebAgentSink.h"

namespace ps {

class IPSWebAgentAPI {
 public:
  virtual ~IPSWebAgentAPI() = default;
  virtual void AddSink(IPSWebAgentSink* sink) = 0;
  virtual void RemoveSink(IPSWebAgentSink* sink) = 0;
};

}  // namespace ps
