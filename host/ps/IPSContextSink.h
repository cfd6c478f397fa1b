#pragma once

namespace ps {

class IPSContextSink {
 public:
  virtual ~IPSContextSink() = default;
};

}  // namespace ps
