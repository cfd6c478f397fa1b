#pragma once

#include "SettingsServiceClient/VLPSScene.h"
#include "ps/IPSRenderMgrSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSRenderSink : public ps::IPSRenderMgrSink {
 public:
  explicit VLPSRenderSink(VLPSScene scene) : scene_(scene) {}
  VLPSScene scene() const { return scene_; }

 private:
  VLPSScene scene_;
};
