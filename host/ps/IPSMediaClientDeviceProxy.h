#pragma once

namespace ps {

// Asked by the service, on its own thread, whether downloadable components
// are installed.
class IPSMediaClientDeviceProxy {
 public:
  virtual ~IPSMediaClientDeviceProxy() = default;
  virtual bool IsPinholeReady() = 0;
  virtual bool IsNebulonXReady() = 0;
  virtual bool IsVirtualDeviceReady() = 0;
};

}  // namespace ps
