#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSContextSink;

// The scene's service context: enabled features, marks and flags.
class VLPSContextMgr : public VLPSObject {
 public:
  explicit VLPSContextMgr(VLPSScene scene);
  ~VLPSContextMgr() override;
  static std::shared_ptr<VLPSContextMgr> defaultShared();
  static std::shared_ptr<VLPSContextMgr> clipsShared();

  void registerSink();
  void unregisterSink();

 private:
  std::unique_ptr<VLPSContextSink> sink_;
};
