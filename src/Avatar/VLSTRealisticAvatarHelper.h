#pragma once

#include <memory>

#include "Avatar/VLRealisticAvatarFacade.h"
#include "Avatar/VLSTRAServiceRoad.h"
#include "Foundation/NSObject.h"

// The main process's one door to the settings service (scene 1) for
// realistic avatars. Stateless: every call fetches its interface again, so
// a service that comes up later is used at once.
class VLSTRealisticAvatarHelper : public NSObject, public VLRealisticAvatarFacade<VLSTRAServiceRoad> {
 public:
  static std::shared_ptr<VLSTRealisticAvatarHelper> shared();

  // Logs when the video configuration is missing.
  ps::IPSVideoConfig* getVideoConfig() { return VLSTRAServiceRoad::getVideoConfig(); }
  ps::IPSVideoPhotorealisticAvatarConfig* getPhotorealisticAvatarDataMgr() {
    return VLSTRAServiceRoad::getPhotorealisticAvatarDataMgr();
  }
  ps::IPSVideoDeviceController* defaultDeviceController() { return VLSTRAServiceRoad::defaultDeviceController(); }
};
