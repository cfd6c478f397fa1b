#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSRenderSink;

// The scene's renders and their events.
class VLPSRenderMgr : public VLPSObject {
 public:
  explicit VLPSRenderMgr(VLPSScene scene);
  ~VLPSRenderMgr() override;
  static std::shared_ptr<VLPSRenderMgr> defaultShared();
  static std::shared_ptr<VLPSRenderMgr> clipsShared();

  void registerSink();
  void unregisterSink();

 private:
  std::unique_ptr<VLPSRenderSink> sink_;
};
