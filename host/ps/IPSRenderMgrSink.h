#pragma once

namespace ps {

class IPSRenderMgrSink {
 public:
  virtual ~IPSRenderMgrSink() = default;
};

}  // namespace ps
