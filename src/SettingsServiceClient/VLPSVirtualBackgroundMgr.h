#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"
#include "ps/PSTypes.h"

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

  // Stores the green-screen colour picked from the preview.
  void setPickColor(const ps::PickColor& color);

 private:
  std::unique_ptr<VLPSVideoBkgndConfigSink> sink_;
};
