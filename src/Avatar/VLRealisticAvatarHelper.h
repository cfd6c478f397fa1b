#pragma once

#include <memory>

#include "Avatar/VLRAConferenceRoad.h"
#include "Avatar/VLRealisticAvatarFacade.h"
#include "Foundation/NSObject.h"

class IBskVideoAPI;
class VLConfSession;

// The meeting process's one door to the meeting's video service for
// realistic avatars. Stateless: every call looks the service up again, so
// it follows the meeting's session as it comes and goes.
class VLRealisticAvatarHelper : public NSObject, public VLRealisticAvatarFacade<VLRAConferenceRoad> {
 public:
  static std::shared_ptr<VLRealisticAvatarHelper> shared();

  // The default session, asked on every call.
  std::shared_ptr<VLConfSession> confSession() { return VLRAConferenceRoad::confSession(); }
  // Logs when the video interface is missing.
  IBskVideoAPI* getVideoAPI() { return VLRAConferenceRoad::getVideoAPI(); }
  IBskVideoPhotorealisticAvatarDataMgr* getPhotorealisticAvatarDataMgr() {
    return VLRAConferenceRoad::getPhotorealisticAvatarDataMgr();
  }
};
