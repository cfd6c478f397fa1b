#pragma once

namespace ps {

class IPSVideoBkgndConfigSink {
 public:
  virtual ~IPSVideoBkgndConfigSink() = default;
};

}  // namespace ps
