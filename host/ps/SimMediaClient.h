/*
 * Answers capability queries from seeded values in the shared SimState and keeps the device proxy
 * it is handed. The queries go through one private helper, which logs the call and then looks up
 * the answer under the same name, so a test seeds a capability by its method name. The proxy is
 * the only state held here; the log and the answers belong to SimState.
 */
#pragma once

#include <atomic>
#include <string>

#include "ps/IPSMediaClient.h"
#include "ps/SimState.h"

namespace ps {

// Capabilities are the seeded answers, keyed by the query's name.
class SimMediaClient : public IPSMediaClient {
 public:
  explicit SimMediaClient(SimState& state) : state_(state) {}

  void SetDeviceProxy(IPSMediaClientDeviceProxy* proxy) override {
    // The pointer is kept, not owned: nothing here deletes it. The log entry carries no argument,
    // so setting null and setting a real proxy look the same there.
    deviceProxy_ = proxy;
    state_.record("SetDeviceProxy");
  }
  IPSMediaClientDeviceProxy* deviceProxy() const { return deviceProxy_; }

  // Narrowed to eight bits, so a seeded 257 comes back as 1.
  std::uint8_t GetSupportResolutions() override { return static_cast<std::uint8_t>(query("GetSupportResolutions")); }
  PSFrameResolution GetRecommendedRecordResolution() override {
    return static_cast<PSFrameResolution>(query("GetRecommendedRecordResolution"));
  }
  int IsSupportSmartVirtualBackground(std::int32_t option) override {
    return query("IsSupportSmartVirtualBackground", option);
  }
  int IsSupportSmartVideoVirtualBackground(std::int32_t option) override {
    return query("IsSupportSmartVideoVirtualBackground", option);
  }
  int IsSupport3DAvatarEffect(std::int32_t option) override { return query("IsSupport3DAvatarEffect", option); }
  int IsSupportDualMonitor() override { return query("IsSupportDualMonitor"); }
  int IsSupportWallView() override { return query("IsSupportWallView"); }
  int IsSupportPortraitLighting() override { return query("IsSupportPortraitLighting"); }
  int IsSupportBlurVirtualBackground(std::int32_t option) override {
    return query("IsSupportBlurVirtualBackground", option);
  }
  int IsSupportGreenVideoVirtualBackground(std::int32_t option) override {
    return query("IsSupportGreenVideoVirtualBackground", option);
  }
  int IsSupportFaceMakeup(std::int32_t option) override { return query("IsSupportFaceMakeup", option); }
  int IsSupportPoseCorrection(std::int32_t option) override { return query("IsSupportPoseCorrection", option); }
  // Takes no option, yet passes 0, so the log reads "IsSupportPhotorealisticAvatar 0" and log
  // checks must expect that argument.
  int IsSupportPhotorealisticAvatar() override { return query("IsSupportPhotorealisticAvatar", 0); }
  int IsSupportVideoCapability(std::int32_t capability) override {
    return query("IsSupportVideoCapability", capability);
  }
  void NotifyPinholeReady() override { state_.call("NotifyPinholeReady"); }
  void NotifyNebulonXReady() override { state_.call("NotifyNebulonXReady"); }

  // Leaves the log and seeded answers alone; SimState::reset() clears those.
  void reset() { deviceProxy_ = nullptr; }

 private:
  template <class... Args>
  int query(const std::string& name, const Args&... args) {
    // An unseeded query answers 0. The arguments reach only the log: one seeded answer serves
    // every option value.
    return state_.fact(name, 0, args...);
  }

  SimState& state_;
  std::atomic<IPSMediaClientDeviceProxy*> deviceProxy_{nullptr};
};

}  // namespace ps
