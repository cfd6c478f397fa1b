/*
 * Declares the per-scene wrapper for share annotations, which owns its sink and unregisters it on
 * destruction.
 */
#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"

class VLPSShareAnnoMgrSink;
namespace ps {
class IPSShareAnnoMgr;
}

// The scene's share annotations.
class VLPSAnnotationMgr : public VLPSObject {
 public:
  explicit VLPSAnnotationMgr(VLPSScene scene);
  ~VLPSAnnotationMgr() override;
  static std::shared_ptr<VLPSAnnotationMgr> defaultShared();
  static std::shared_ptr<VLPSAnnotationMgr> clipsShared();

  // The app manager calls this once it holds the service's root, without which the annotation
  // interface cannot be reached.
  void registerSink();
  void unregisterSink();

  ps::IPSShareAnnoMgr* annoMgr() const;
  bool isAnnoToolbarShown();
  void showOrHideAnnoToolbar(bool show);
  void clearAllAnnotation();

 private:
  VLPSSharedSinkSlot<VLPSShareAnnoMgrSink> sink_;
};
