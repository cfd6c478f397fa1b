#pragma once

#include <atomic>

#include "ps/IPSMediaClient.h"
#include "ps/SimState.h"

namespace ps {

class SimMediaClient : public IPSMediaClient {
 public:
  explicit SimMediaClient(SimState& state) : state_(state) {}

  void SetDeviceProxy(IPSMediaClientDeviceProxy* proxy) override {
    deviceProxy_ = proxy;
    state_.record("SetDeviceProxy");
  }
  IPSMediaClientDeviceProxy* deviceProxy() const { return deviceProxy_; }

 private:
  SimState& state_;
  std::atomic<IPSMediaClientDeviceProxy*> deviceProxy_{nullptr};
};

}  // namespace ps
