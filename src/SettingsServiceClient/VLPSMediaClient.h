#pragma once

#include <cstdint>
#include <memory>

#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSResolutionType.h"

class VLPSMediaClientDeviceProxy;

// The scene's media client: capability questions and the component proxy.
// Without the media client queries answer NO or 0 and commands do nothing.
class VLPSMediaClient : public VLPSObject {
 public:
  explicit VLPSMediaClient(VLPSScene scene);
  ~VLPSMediaClient() override;
  static std::shared_ptr<VLPSMediaClient> defaultShared();
  static std::shared_ptr<VLPSMediaClient> clipsShared();

  // Hands the proxy to the service; the same proxy on every call, so one the
  // service already holds is never freed under it.
  void setupProxy();
  VLPSMediaClientDeviceProxy* proxy() const { return proxy_.get(); }
  void setProxy(std::unique_ptr<VLPSMediaClientDeviceProxy> proxy);

  std::uint64_t supportResolutions();
  VLPSResolutionType getRecommendedRecordResolution();
  bool supportSmartVirtualBackground();
  bool supportSmartVideoVirtualBackground();
  bool support3DAvatarEffect();
  bool supportDualMonitor();
  bool supportWallView();
  void notifyPinholeReady();
  void notifyNebulonXReady();

 private:
  std::unique_ptr<VLPSMediaClientDeviceProxy> proxy_;
};
