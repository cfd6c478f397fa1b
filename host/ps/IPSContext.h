#pragma once

#include "ps/IPSContextSink.h"

namespace ps {

class IPSContext {
 public:
  virtual ~IPSContext() = default;
  virtual void AddSink(IPSContextSink* sink) = 0;
  virtual void RemoveSink(IPSContextSink* sink) = 0;
};

}  // namespace ps
