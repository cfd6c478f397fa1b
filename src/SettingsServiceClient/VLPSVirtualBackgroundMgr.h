#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSVideoBkgndConfigSink;

// The scene's virtual backgrounds.
class VLPSVirtualBackgroundMgr : public VLPSObject {
 public:
  explicit VLPSVirtualBackgroundMgr(VLPSScene scene);
  ~VLPSVirtualBackgroundMgr() override;
  static std::shared_ptr<VLPSVirtualBackgroundMgr> defaultShared();
  static std::shared_ptr<VLPSVirtualBackgroundMgr> clipsShared();

  void registerSink();
  void unregisterSink();

 private:
  std::unique_ptr<VLPSVideoBkgndConfigSink> sink_;
};
