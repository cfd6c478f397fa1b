#pragma once

#include <cstdint>
#include <memory>

#include "App/VLMTForceUpdateProtocol.h"
#include "Starling/VLRouterCenter.h"

// The meeting window's managers the effects code tells about the user's own
// video; every method is optional.
class IVLMTVideoMgr {
 public:
  virtual ~IVLMTVideoMgr() = default;
  virtual void onMyVideoDevideRunStarted(std::int32_t runType) { (void)runType; }
  // The meeting video's colour picking for the green screen, on or off.
  virtual void setVideoPickColorEnabled(bool enabled) { (void)enabled; }
  // YES while the user's video is shown cut out.
  virtual bool isVideoCutout() { return false; }
  // YES while the meeting forbids mirroring the user's video.
  virtual bool isVideoMirrorDisable() { return false; }
};
class IVLMTCustomViewMgr {
 public:
  virtual ~IVLMTCustomViewMgr() = default;
  virtual void onMyVideoDeviceRunStarted(std::int64_t runType) { (void)runType; }
  // YES while the meeting's own layout shows the user's video unmirrored.
  virtual bool shouldVideoUnmirror() { return false; }
};
class IVLMTThemeMgr;
class IVLMTAudioMgr;
class IVLConfReactionsMgr;

// Router singleton of a meeting process: the meeting window's own router,
// which hands out the meeting's managers; each is null when the meeting has
// none. One class for every caller: the router keys singletons by type.
class IVLMTRouterCenter {
 public:
  virtual ~IVLMTRouterCenter() = default;
  virtual std::shared_ptr<IVLMTVideoMgr> videoMgr() { return nullptr; }
  virtual std::shared_ptr<IVLMTCustomViewMgr> customViewMgr() { return nullptr; }
  virtual std::shared_ptr<IVLMTThemeMgr> themeMgr() { return nullptr; }
  virtual std::shared_ptr<IVLMTAudioMgr> audioMgr() { return nullptr; }
  virtual std::shared_ptr<IVLConfReactionsMgr> reactionsMgr() { return nullptr; }
  // The meeting window's video events go to the targets registered here
  // (held weakly, once); the router's own poster delivers them.
  virtual void registerTartget(const std::shared_ptr<VLMTForceUpdateProtocol>& target) { (void)target; }
  virtual void unregisterTartget(const VLMTForceUpdateProtocol* target) { (void)target; }
  virtual VLRouterPoster<VLMTForceUpdateProtocol> posterForForceUpdate() {
    return VLRouterPoster<VLMTForceUpdateProtocol>({});
  }
};
