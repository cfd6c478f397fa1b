#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSMediaClientDeviceProxy;

// The scene's media client: capability questions and the component proxy.
class VLPSMediaClient : public VLPSObject {
 public:
  explicit VLPSMediaClient(VLPSScene scene);
  ~VLPSMediaClient() override;
  static std::shared_ptr<VLPSMediaClient> defaultShared();
  static std::shared_ptr<VLPSMediaClient> clipsShared();

  // Hands the proxy to the service; the same proxy on every call, so one the
  // service already holds is never freed under it.
  void setupProxy();

 private:
  std::unique_ptr<VLPSMediaClientDeviceProxy> proxy_;
};
