#include <memory>

#include "App/VLMTForceUpdateTargets.h"
#include "AppKit/NSAppearance.h"
#include "Egret/Egret+Internal.h"
#include "Egret/EgretAvatars.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Egret/IVQConfUIMgr.h"
#include "Foundation/NSObject.h"
#include "Starling/VLRouterCenter.h"

using namespace vl_egret;

namespace {

class SimulatedConfUIMgr : public NSObject, public IVQConfUIMgr {};

class SimulatedThemeMgr : public IVLMTThemeMgr {
 public:
  std::shared_ptr<NSAppearance> drawingAppearance() override {
    return NSAppearance::appearanceNamed(drawingAppearanceName());
  }
};

class SimulatedMeetingAudioMgr : public IVLMTAudioMgr {
 public:
  void addAudioFeature(int feature) override { state().call("addAudioFeature", feature); }
  void releaseAudioFeature(int feature) override { state().call("releaseAudioFeature", feature); }
};

// Records only what the meeting video is told about colour picking.
class SimulatedMeetingVideoMgr : public IVLMTVideoMgr {
 public:
  void setVideoPickColorEnabled(bool enabled) override { state().call("setVideoPickColorEnabled", enabled); }
  bool isVideoCutout() override { return state().answer("isVideoCutout", 0) != 0; }
  bool isVideoMirrorDisable() override { return state().answer("isVideoMirrorDisable", 0) != 0; }
};

class SimulatedCustomViewMgr : public IVLMTCustomViewMgr {
 public:
  bool shouldVideoUnmirror() override { return state().answer("shouldVideoUnmirror", 0) != 0; }
};

class SimulatedMeetingRouter : public NSObject, public IVLMTRouterCenter {
 public:
  std::shared_ptr<IVLMTVideoMgr> videoMgr() override { return video_; }
  std::shared_ptr<IVLMTCustomViewMgr> customViewMgr() override { return customView_; }
  std::shared_ptr<IVLMTThemeMgr> themeMgr() override { return theme_; }
  std::shared_ptr<IVLMTAudioMgr> audioMgr() override { return audio_; }
  std::shared_ptr<IVLConfReactionsMgr> reactionsMgr() override { return egret_avatars::reactionsMgr(); }
  void registerTartget(const std::shared_ptr<VLMTForceUpdateProtocol>& target) override { forceUpdate_.add(target); }
  void unregisterTartget(const VLMTForceUpdateProtocol* target) override { forceUpdate_.remove(target); }
  VLRouterPoster<VLMTForceUpdateProtocol> posterForForceUpdate() override { return forceUpdate_.poster(); }

 private:
  VLMTForceUpdateTargets forceUpdate_;
  std::shared_ptr<IVLMTThemeMgr> theme_ = std::make_shared<SimulatedThemeMgr>();
  std::shared_ptr<IVLMTAudioMgr> audio_ = std::make_shared<SimulatedMeetingAudioMgr>();
  std::shared_ptr<IVLMTVideoMgr> video_ = std::make_shared<SimulatedMeetingVideoMgr>();
  std::shared_ptr<IVLMTCustomViewMgr> customView_ = std::make_shared<SimulatedCustomViewMgr>();
};

}  // namespace

std::string& vl_egret::drawingAppearanceName() {
  static auto* name = new std::string(kFirstDrawingAppearance);
  return *name;
}

namespace egret_controls {
void setDrawingAppearance(const std::string& name) { drawingAppearanceName() = name; }

void setConfUIPresent(bool present) {
  auto& router = VLRouterCenter::shared();
  if (present) {
    router.registerSingletonForProtocol<IVQConfUIMgr>(std::make_shared<SimulatedConfUIMgr>());
    router.registerSingletonForProtocol<IVLMTRouterCenter>(std::make_shared<SimulatedMeetingRouter>());
  } else {
    router.removeSingletonForProtocol<IVQConfUIMgr>();
    router.removeSingletonForProtocol<IVLMTRouterCenter>();
  }
}
}  // namespace egret_controls
