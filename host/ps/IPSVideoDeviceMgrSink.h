#pragma once

namespace ps {

class IPSVideoDeviceMgrSink {
 public:
  virtual ~IPSVideoDeviceMgrSink() = default;
};

}  // namespace ps
