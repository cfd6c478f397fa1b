#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Foundation/NSObject.h"
#include "SettingsServiceClient/VLPSScene.h"
#include "ps/PSTypes.h"

class VLPSAppMgr;
class VLPSSceneContext;

// The one door to the settings service: an app manager and a scene context
// per scene, created on first request and kept for the life of the process.
// The maps are also read and filled from the service's threads.
class VLPSMgr : public NSObject {
 public:
  using AppMgrBlock = std::function<void(const std::shared_ptr<VLPSAppMgr>& appMgr, bool* stop)>;
  using SceneContextBlock = std::function<void(const std::shared_ptr<VLPSSceneContext>& context, bool* stop)>;

  static std::shared_ptr<VLPSMgr> shared();

  static std::shared_ptr<VLPSAppMgr> appMgrForScene(VLPSScene scene);
  static std::shared_ptr<VLPSSceneContext> sceneContextForScene(VLPSScene scene);
  static std::shared_ptr<VLPSSceneContext> sceneContextForPSScene(ps::PSScene scene);
  static void enumerateAppMgrsUsingBlock(const AppMgrBlock& block);
  static void enumerateSceneContextsUsingBlock(const SceneContextBlock& block);
  // The host calls this when the service goes away; final for every existing app manager.
  static void uninstall();
  // Takes every app manager's sinks off the service and forgets the app
  // managers and scene contexts, so the next request starts afresh.
  static void resetForTesting();

 private:
  // The singleton's side of the class methods of the same names.
  std::shared_ptr<VLPSAppMgr> appMgrForSceneInstance(VLPSScene scene);
  std::shared_ptr<VLPSSceneContext> sceneContextForSceneInstance(VLPSScene scene);
  std::vector<std::shared_ptr<VLPSAppMgr>> appMgrsSnapshot();
  std::vector<std::shared_ptr<VLPSSceneContext>> sceneContextsSnapshot();
  void uninstallInstance();

  std::mutex mutex_;
  std::map<VLPSScene, std::shared_ptr<VLPSAppMgr>> appMgrs_;
  std::map<VLPSScene, std::shared_ptr<VLPSSceneContext>> sceneContexts_;
};
