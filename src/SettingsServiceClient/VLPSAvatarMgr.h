#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSVideoAvatarConfigSink;

// The scene's 3D avatars.
class VLPSAvatarMgr : public VLPSObject {
 public:
  explicit VLPSAvatarMgr(VLPSScene scene);
  ~VLPSAvatarMgr() override;
  static std::shared_ptr<VLPSAvatarMgr> defaultShared();
  static std::shared_ptr<VLPSAvatarMgr> clipsShared();

  void registerSink();
  void unregisterSink();

 private:
  std::unique_ptr<VLPSVideoAvatarConfigSink> sink_;
};
