#pragma once

#include "ps/IPSVideoBkgndConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoBkgndConfig {
 public:
  virtual ~IPSVideoBkgndConfig() = default;
  virtual void AddSink(IPSVideoBkgndConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoBkgndConfigSink* sink) = 0;
  // The green-screen colour picked from the preview.
  virtual void SetPickColor(const PickColor& color) = 0;
};

}  // namespace ps
