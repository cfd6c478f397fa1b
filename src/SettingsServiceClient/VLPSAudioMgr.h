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
  // Tells the main application's phone and contact-centre side that the
  // personalised audio signature was deleted.
  static void notifyDeletePersonalizedAudioSignatureToPhoneAndCCI(bool manual);

  void registerSink();
  void unregisterSink();

 private:
  ps::IPSAudioConfig* audioConfig() const;
  std::unique_ptr<VLPSAudioConfigSink> sink_;
};
