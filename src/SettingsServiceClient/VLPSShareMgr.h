#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSShareCaptureMgrSink;
namespace ps {
class IPSShareCaptureMgr;
}

// The scene's screen-share settings and capture.
class VLPSShareMgr : public VLPSObject {
 public:
  explicit VLPSShareMgr(VLPSScene scene);
  ~VLPSShareMgr() override;
  static std::shared_ptr<VLPSShareMgr> defaultShared();
  static std::shared_ptr<VLPSShareMgr> clipsShared();

  void registerSink();
  void unregisterSink();

 private:
  ps::IPSShareCaptureMgr* shareCaptureMgr() const;
  std::unique_ptr<VLPSShareCaptureMgrSink> sink_;
};
