#pragma once

namespace ps {

class IPSVideoFilterConfigSink {
 public:
  virtual ~IPSVideoFilterConfigSink() = default;
};

}  // namespace ps
