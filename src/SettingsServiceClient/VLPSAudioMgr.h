#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSAudioConfigSink;
namespace ps {
class IPSAudioConfig;
}

// The scene's audio settings and devices.
class VLPSAudioMgr : public VLPSObject {
 public:
  explicit VLPSAudioMgr(VLPSScene scene);
  ~VLPSAudioMgr() override;
  static std::shared_ptr<VLPSAudioMgr> defaultShared();
  static std::shared_ptr<VLPSAudioMgr> clipsShared();

  void registerSink();
  void unregisterSink();

 private:
  ps::IPSAudioConfig* audioConfig() const;
  std::unique_ptr<VLPSAudioConfigSink> sink_;
};
