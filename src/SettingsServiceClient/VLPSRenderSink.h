#pragma once

#include "SettingsServiceClient/VLPSScene.h"
#include "ps/IPSRenderMgrSink.h"

// The camera preview's size changes, posted later on the main queue to the
// scene of the render manager that made the sink.
class VLPSRenderSink : public ps::IPSRenderMgrSink {
 public:
  explicit VLPSRenderSink(VLPSScene scene) : scene_(scene) {}
  VLPSScene scene() const { return scene_; }
  void OnRenderFrameSizeChanged(ps::IPSRender* render) override;

 private:
  VLPSScene scene_;
};
