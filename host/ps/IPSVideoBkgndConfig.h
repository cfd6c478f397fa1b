#pragma once

#include "ps/IPSVideoBkgndConfigSink.h"

namespace ps {

class IPSVideoBkgndConfig {
 public:
  virtual ~IPSVideoBkgndConfig() = default;
  virtual void AddSink(IPSVideoBkgndConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoBkgndConfigSink* sink) = 0;
};

}  // namespace ps
