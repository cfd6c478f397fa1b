#pragma once

namespace ps {

class IPSAppSink {
 public:
  virtual ~IPSAppSink() = default;
};

}  // namespace ps
