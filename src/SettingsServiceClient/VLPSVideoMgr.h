#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSVideoConfigSink;
class VLPSVideoFilterConfigSink;
class VLPSVideoPhotorealisticAvatarConfigSink;
class VLPSVideoStudioEffectConfigSink;

// The scene's video settings and cameras; registers the effect managers'
// sinks along with its own.
class VLPSVideoMgr : public VLPSObject {
 public:
  explicit VLPSVideoMgr(VLPSScene scene);
  ~VLPSVideoMgr() override;
  static std::shared_ptr<VLPSVideoMgr> defaultShared();
  static std::shared_ptr<VLPSVideoMgr> clipsShared();

  void registerSink();
  void unregisterSink();

 private:
  std::unique_ptr<VLPSVideoConfigSink> configSink_;
  std::unique_ptr<VLPSVideoFilterConfigSink> filterConfigSink_;
  std::unique_ptr<VLPSVideoStudioEffectConfigSink> studioEffectConfigSink_;
  std::unique_ptr<VLPSVideoPhotorealisticAvatarConfigSink> photorealisticAvatarConfigSink_;
};
