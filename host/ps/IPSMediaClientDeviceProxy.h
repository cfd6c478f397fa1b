#pragma once

namespace ps {

class IPSMediaClientDeviceProxy {
 public:
  virtual ~IPSMediaClientDeviceProxy() = default;
};

}  // namespace ps
