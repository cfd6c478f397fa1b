#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {
class IPSRender;

class IPSRenderMgrSink {
 public:
  virtual ~IPSRenderMgrSink() = default;
  virtual void OnRenderFrameSizeChanged(IPSRender* render) { (void)render; }
};

}  // namespace ps
