/*
 * Gathers the simulated interface objects, the state and the service thread into one process-wide
 * instance. Callers get it through shared() and reach an interface through its accessor, which
 * hands out a reference while the instance keeps ownership. The same instance gives access to the
 * state, counts sinks by interface class name and puts everything back with reset(). Member order
 * matters: the state is built first and the thread last.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/VLKitShared.h"
#include "ps/ServiceThread.h"
#include "ps/SimState.h"

namespace ps {

// Declarations are enough for the references and pointers below and spare includers the full
// headers. Code that calls a method on one of these must include that class's own header, as
// StudioEffectControls.cpp does.
class SimApp;
class SimAudioAgent;
class SimAudioConfig;
class SimAudioDeviceMgr;
class SimCanvasMgr;
class SimContext;
class SimMediaAgent;
class SimMediaClient;
class SimRenderMgr;
class SimShareAgent;
class SimShareAnnoMgr;
class SimShareCaptureMgr;
class SimShareConfig;
class SimSmartRecognitionAgent;
class SimVideo3dAvatarConfig;
class SimVideoAgent;
class SimVideoBkgndConfig;
class SimVideoConfig;
class SimVideoDeviceMgr;
class SimVideoFilterConfig;
class SimVideoPhotorealisticAvatarConfig;
class SimVideoStudioEffectConfig;
class SimVideoWallpaperConfig;
class SimPersonalWallpaperConfig;
class SimWebAgentAPI;

// The simulated settings service: every interface with its in-memory state,
// and the thread the service calls its sinks on. One per process, never
// destroyed, because the module holds its interfaces until the process ends.
class SimulatedService {
 public:
  static SimulatedService& shared();

  // Hands out the state itself, not a copy, and takes no lock in doing so.
  SimState& state() { return state_; }
  ServiceThread& thread() { return *thread_; }
  // Sinks added to the interface of that class name ("IPSApp"); 0 for an unknown name.
  std::size_t sinkCount(const std::string& className) const;
  // Back to the first state: no sinks, devices, marks or seeded answers, every
  // interface available. Waits for the service thread first.
  void reset();

  // Each accessor dereferences its pointer unchecked, so the matching member must be set before
  // the first call. Replacing one of the objects would leave references handed out earlier
  // dangling.
  SimApp& app() { return *app_; }
  SimMediaAgent& mediaAgent() { return *mediaAgent_; }
  SimMediaClient& mediaClient() { return *mediaClient_; }
  SimContext& context() { return *context_; }
  SimWebAgentAPI& webAgentAPI() { return *webAgentAPI_; }
  SimSmartRecognitionAgent& smartRecognitionAgent() { return *smartRecognitionAgent_; }
  SimAudioAgent& audioAgent() { return *audioAgent_; }
  SimAudioConfig& audioConfig() { return *audioConfig_; }
  SimAudioDeviceMgr& audioDeviceMgr() { return *audioDeviceMgr_; }
  SimVideoAgent& videoAgent() { return *videoAgent_; }
  SimVideoConfig& videoConfig() { return *videoConfig_; }
  SimVideoDeviceMgr& videoDeviceMgr() { return *videoDeviceMgr_; }
  SimVideoBkgndConfig& videoBkgndConfig() { return *videoBkgndConfig_; }
  SimVideoFilterConfig& videoFilterConfig() { return *videoFilterConfig_; }
  SimVideoStudioEffectConfig& videoStudioEffectConfig() { return *videoStudioEffectConfig_; }
  SimVideo3dAvatarConfig& video3dAvatarConfig() { return *video3dAvatarConfig_; }
  SimVideoPhotorealisticAvatarConfig& videoPhotorealisticAvatarConfig() { return *videoPhotorealisticAvatarConfig_; }
  SimVideoWallpaperConfig& videoWallpaperConfig() { return *videoWallpaperConfig_; }
  SimPersonalWallpaperConfig& personalWallpaperConfig() { return *personalWallpaperConfig_; }
  SimShareAgent& shareAgent() { return *shareAgent_; }
  SimShareConfig& shareConfig() { return *shareConfig_; }
  SimShareCaptureMgr& shareCaptureMgr() { return *shareCaptureMgr_; }
  SimShareAnnoMgr& shareAnnoMgr() { return *shareAnnoMgr_; }
  SimRenderMgr& renderMgr() { return *renderMgr_; }
  SimCanvasMgr& canvasMgr() { return *canvasMgr_; }

 private:
  // Lets this helper reach the private constructor and destructor.
  friend struct ::VLKitSharedAccess;
  // Private, so ordinary code cannot make a second service whose state differs from the shared
  // one.
  SimulatedService();
  // Has to be defined where the Sim classes are complete, because unique_ptr cannot delete a type
  // that is only declared.
  ~SimulatedService();

  // Members are constructed in declaration order, so the state exists before any interface object
  // that may refer to it.
  SimState state_;
  // Keyed by interface class name. Each callable hides the concrete class, so one map can serve
  // interfaces of unrelated types.
  std::map<std::string, std::function<std::size_t()>> sinkCounts_;
  // Type-erased like the counters, but without a key, as clearing needs no lookup by name.
  std::vector<std::function<void()>> sinkClearers_;
  // Destruction runs in reverse order, so thread_ would go before these objects; a new interface
  // member belongs above it.
  std::unique_ptr<SimApp> app_;
  std::unique_ptr<SimMediaAgent> mediaAgent_;
  std::unique_ptr<SimMediaClient> mediaClient_;
  std::unique_ptr<SimContext> context_;
  std::unique_ptr<SimWebAgentAPI> webAgentAPI_;
  std::unique_ptr<SimSmartRecognitionAgent> smartRecognitionAgent_;
  std::unique_ptr<SimAudioAgent> audioAgent_;
  std::unique_ptr<SimAudioConfig> audioConfig_;
  std::unique_ptr<SimAudioDeviceMgr> audioDeviceMgr_;
  std::unique_ptr<SimVideoAgent> videoAgent_;
  std::unique_ptr<SimVideoConfig> videoConfig_;
  std::unique_ptr<SimVideoDeviceMgr> videoDeviceMgr_;
  std::unique_ptr<SimVideoBkgndConfig> videoBkgndConfig_;
  std::unique_ptr<SimVideoFilterConfig> videoFilterConfig_;
  std::unique_ptr<SimVideoStudioEffectConfig> videoStudioEffectConfig_;
  std::unique_ptr<SimVideo3dAvatarConfig> video3dAvatarConfig_;
  std::unique_ptr<SimVideoPhotorealisticAvatarConfig> videoPhotorealisticAvatarConfig_;
  std::unique_ptr<SimVideoWallpaperConfig> videoWallpaperConfig_;
  std::unique_ptr<SimPersonalWallpaperConfig> personalWallpaperConfig_;
  std::unique_ptr<SimShareAgent> shareAgent_;
  std::unique_ptr<SimShareConfig> shareConfig_;
  std::unique_ptr<SimShareCaptureMgr> shareCaptureMgr_;
  std::unique_ptr<SimShareAnnoMgr> shareAnnoMgr_;
  std::unique_ptr<SimRenderMgr> renderMgr_;
  std::unique_ptr<SimCanvasMgr> canvasMgr_;
  // Last, so it starts after everything its tasks may reach.
  std::unique_ptr<ServiceThread> thread_;
};

}  // namespace ps
