/*
 * Builds the whole simulated service: one object per simulated class, all sharing state_, plus the
 * thread on which sinks are called. The constructor registers each object under its interface
 * name, which is how callers find it, then wires up the sink counters, the camera lookup and the
 * task poster. Between tests, reset() first lets the thread finish, then empties the simulators
 * and at the end the shared state. A new simulator needs its place in each of these steps.
 */
#include "ps/SimulatedService.h"

#include "Foundation/VLKitShared.h"
#include "ps/SimApp.h"
#include "ps/SimAudioAgent.h"
#include "ps/SimAudioConfig.h"
#include "ps/SimAudioDeviceMgr.h"
#include "ps/SimCanvasMgr.h"
#include "ps/SimContext.h"
#include "ps/SimMediaAgent.h"
#include "ps/SimMediaClient.h"
#include "ps/SimPersonalWallpaperConfig.h"
#include "ps/SimRenderMgr.h"
#include "ps/SimShareAgent.h"
#include "ps/SimShareAnnoMgr.h"
#include "ps/SimShareCaptureMgr.h"
#include "ps/SimShareConfig.h"
#include "ps/SimSmartRecognitionAgent.h"
#include "ps/SimVideo3dAvatarConfig.h"
#include "ps/SimVideoAgent.h"
#include "ps/SimVideoBkgndConfig.h"
#include "ps/SimVideoConfig.h"
#include "ps/SimVideoDeviceMgr.h"
#include "ps/SimVideoFilterConfig.h"
#include "ps/SimVideoPhotorealisticAvatarConfig.h"
#include "ps/SimVideoStudioEffectConfig.h"
#include "ps/SimVideoWallpaperConfig.h"
#include "ps/SimWebAgentAPI.h"

namespace ps {

namespace {
// The returned function holds a reference to the simulator and counts when it is called, so the
// number is current. It must not outlive the simulator, which holds here because the service owns
// both.
template <class Sim>
std::function<std::size_t()> counter(Sim& sim) {
  return [&sim] { return sim.sinks().sinks().size(); };
}
// Bound by reference like counter(), and used for dropping sinks without the rest of a simulator's
// reset.
template <class Sim>
std::function<void()> clearer(Sim& sim) {
  return [&sim] { sim.sinks().clear(); };
}
}  // namespace

SimulatedService& SimulatedService::shared() { return *VLKitShared<SimulatedService>(); }

SimulatedService::SimulatedService()
    : app_(std::make_unique<SimApp>(state_)),
      mediaAgent_(std::make_unique<SimMediaAgent>(state_)),
      mediaClient_(std::make_unique<SimMediaClient>(state_)),
      context_(std::make_unique<SimContext>(state_)),
      webAgentAPI_(std::make_unique<SimWebAgentAPI>(state_)),
      smartRecognitionAgent_(std::make_unique<SimSmartRecognitionAgent>(state_)),
      audioAgent_(std::make_unique<SimAudioAgent>(state_)),
      audioConfig_(std::make_unique<SimAudioConfig>(state_)),
      audioDeviceMgr_(std::make_unique<SimAudioDeviceMgr>(state_)),
      videoAgent_(std::make_unique<SimVideoAgent>(state_)),
      videoConfig_(std::make_unique<SimVideoConfig>(state_)),
      videoDeviceMgr_(std::make_unique<SimVideoDeviceMgr>(state_)),
      videoBkgndConfig_(std::make_unique<SimVideoBkgndConfig>(state_)),
      videoFilterConfig_(std::make_unique<SimVideoFilterConfig>(state_)),
      videoStudioEffectConfig_(std::make_unique<SimVideoStudioEffectConfig>(state_)),
      video3dAvatarConfig_(std::make_unique<SimVideo3dAvatarConfig>(state_)),
      videoPhotorealisticAvatarConfig_(std::make_unique<SimVideoPhotorealisticAvatarConfig>(state_)),
      videoWallpaperConfig_(std::make_unique<SimVideoWallpaperConfig>(state_)),
      personalWallpaperConfig_(std::make_unique<SimPersonalWallpaperConfig>(state_)),
      shareAgent_(std::make_unique<SimShareAgent>(state_)),
      shareConfig_(std::make_unique<SimShareConfig>(state_)),
      shareCaptureMgr_(std::make_unique<SimShareCaptureMgr>(state_)),
      shareAnnoMgr_(std::make_unique<SimShareAnnoMgr>(state_)),
      renderMgr_(std::make_unique<SimRenderMgr>(state_)),
      canvasMgr_(std::make_unique<SimCanvasMgr>(state_)),
      thread_(std::make_unique<ServiceThread>()) {
  // The string is the name under which the interface is looked up, and the template argument names
  // the type registered with it. The two have to agree, because the compiler cannot check the
  // string.
  state_.put<IPSApp>("IPSApp", app_.get());
  state_.put<IPSMediaAgent>("IPSMediaAgent", mediaAgent_.get());
  state_.put<IPSMediaClient>("IPSMediaClient", mediaClient_.get());
  // One SimContext object serves three interfaces, so it is registered three times. The explicit
  // type picks the matching base each time, and what is set through one interface can show through
  // the others.
  state_.put<IPSContext>("IPSContext", context_.get());
  state_.put<IPSDeepfakeConfig>("IPSDeepfakeConfig", context_.get());
  state_.put<IPSMeetingStatus>("IPSMeetingStatus", context_.get());
  state_.put<IPSWebAgentAPI>("IPSWebAgentAPI", webAgentAPI_.get());
  state_.put<IPSSmartRecognitionAgent>("IPSSmartRecognitionAgent", smartRecognitionAgent_.get());
  state_.put<IPSAudioAgent>("IPSAudioAgent", audioAgent_.get());
  state_.put<IPSAudioConfig>("IPSAudioConfig", audioConfig_.get());
  state_.put<IPSAudioDeviceMgr>("IPSAudioDeviceMgr", audioDeviceMgr_.get());
  state_.put<IPSVideoAgent>("IPSVideoAgent", videoAgent_.get());
  state_.put<IPSVideoConfig>("IPSVideoConfig", videoConfig_.get());
  state_.put<IPSVideoDeviceMgr>("IPSVideoDeviceMgr", videoDeviceMgr_.get());
  state_.put<IPSVideoBkgndConfig>("IPSVideoBkgndConfig", videoBkgndConfig_.get());
  state_.put<IPSVideoFilterConfig>("IPSVideoFilterConfig", videoFilterConfig_.get());
  state_.put<IPSVideoStudioEffectConfig>("IPSVideoStudioEffectConfig", videoStudioEffectConfig_.get());
  state_.put<IPSVideo3dAvatarConfig>("IPSVideo3dAvatarConfig", video3dAvatarConfig_.get());
  state_.put<IPSVideoPhotorealisticAvatarConfig>("IPSVideoPhotorealisticAvatarConfig",
                                                 videoPhotorealisticAvatarConfig_.get());
  state_.put<IPSVideoWallpaperConfig>("IPSVideoWallpaperConfig", videoWallpaperConfig_.get());
  state_.put<IPSPersonalWallpaperConfig>("IPSPersonalWallpaperConfig", personalWallpaperConfig_.get());
  state_.put<IPSShareAgent>("IPSShareAgent", shareAgent_.get());
  state_.put<IPSShareConfig>("IPSShareConfig", shareConfig_.get());
  state_.put<IPSShareCaptureMgr>("IPSShareCaptureMgr", shareCaptureMgr_.get());
  state_.put<IPSShareAnnoMgr>("IPSShareAnnoMgr", shareAnnoMgr_.get());
  state_.put<IPSRenderMgr>("IPSRenderMgr", renderMgr_.get());
  state_.put<IPSCanvasMgr>("IPSCanvasMgr", canvasMgr_.get());

  // The classes whose sinks can be counted. A class left out, such as IPSVideoAgent, is not
  // reported as an error: sinkCount simply gives 0 for it.
  sinkCounts_ = {
      {"IPSApp", counter(*app_)},
      {"IPSContext", counter(*context_)},
      {"IPSWebAgentAPI", counter(*webAgentAPI_)},
      {"IPSAudioConfig", counter(*audioConfig_)},
      {"IPSAudioDeviceMgr", counter(*audioDeviceMgr_)},
      {"IPSVideoConfig", counter(*videoConfig_)},
      {"IPSVideoDeviceMgr", counter(*videoDeviceMgr_)},
      {"IPSVideoBkgndConfig", counter(*videoBkgndConfig_)},
      {"IPSVideoFilterConfig", counter(*videoFilterConfig_)},
      {"IPSVideoStudioEffectConfig", counter(*videoStudioEffectConfig_)},
      {"IPSVideo3dAvatarConfig", counter(*video3dAvatarConfig_)},
      {"IPSVideoPhotorealisticAvatarConfig", counter(*videoPhotorealisticAvatarConfig_)},
      {"IPSVideoWallpaperConfig", counter(*videoWallpaperConfig_)},
      {"IPSPersonalWallpaperConfig", counter(*personalWallpaperConfig_)},
      {"IPSShareCaptureMgr", counter(*shareCaptureMgr_)},
      {"IPSShareAnnoMgr", counter(*shareAnnoMgr_)},
      {"IPSRenderMgr", counter(*renderMgr_)},
  };
  // The sinks reset() drops before it goes through the simulators. The app and the share capture
  // manager have no reset call there, so this list is what clears their sinks. The other three
  // also clear theirs in their own reset, and clearing twice makes no difference.
  sinkClearers_ = {
      clearer(*app_),
      clearer(*videoFilterConfig_),
      clearer(*videoStudioEffectConfig_),
      clearer(*videoPhotorealisticAvatarConfig_),
      clearer(*shareCaptureMgr_),
  };
  // The renderer gets a function rather than a camera, so it finds whichever camera is first in
  // the list when it asks, or none, even after cameras were plugged in or unplugged.
  renderMgr_->setSceneCamera([this] { return videoDeviceMgr_->sceneCamera(); });
  // Hands tasks posted through state_ to the service thread. It is set at the end, when the thread
  // and all simulators exist, so no task can reach a half-built service.
  state_.setServicePoster([this](std::function<void()> task) { thread_->post(std::move(task)); });
}

void SimulatedService::reset() {
  // Has to come first. Sink calls queued by the last test finish while their sinks and data are
  // still there, instead of running in the middle of the clearing or in the next test.
  thread_->drain();
  // Also ahead of the simulators' resets, so these sinks are gone before the data they could ask
  // about is emptied.
  for (auto& clear : sinkClearers_) clear();
  context_->reset();
  videoConfig_->reset();
  videoDeviceMgr_->reset();
  webAgentAPI_->reset();
  renderMgr_->reset();
  videoBkgndConfig_->reset();
  videoWallpaperConfig_->reset();
  personalWallpaperConfig_->reset();
  video3dAvatarConfig_->reset();
  videoFilterConfig_->reset();
  videoStudioEffectConfig_->reset();
  videoPhotorealisticAvatarConfig_->reset();
  canvasMgr_->reset();
  shareAnnoMgr_->reset();
  shareConfig_->reset();
  mediaClient_->reset();
  mediaAgent_->reset();
  audioConfig_->reset();
  audioDeviceMgr_->reset();
  // Comes after the simulators, whose own resets do not cover what they keep in the shared state,
  // such as the studio-effect persist flag.
  state_.reset();
}

// Defined here, where the included headers make every simulator a complete type, since unique_ptr
// needs that to delete its object.
SimulatedService::~SimulatedService() = default;

std::size_t SimulatedService::sinkCount(const std::string& className) const {
  auto it = sinkCounts_.find(className);
  // An unknown name and a known class without sinks both give 0, so a misspelled name looks like a
  // class nobody listens to.
  return it == sinkCounts_.end() ? 0 : it->second();
}

}  // namespace ps
