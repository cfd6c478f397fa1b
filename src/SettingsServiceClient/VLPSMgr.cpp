/*
 * Finds or makes one app manager and one scene context per scene, kept in two maps of a
 * process-wide singleton. The static functions forward to instance methods, which take the mutex
 * around map access. Enumeration and uninstall walk copies made under that mutex, so blocks and
 * app manager calls run unlocked and may come back here.
 */
#include "SettingsServiceClient/VLPSMgr.h"

#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSSceneContext.h"

// Wrappers reach their app manager through here until the very end of the
// process, static destruction included, which the singleton outlives.
std::shared_ptr<VLPSMgr> VLPSMgr::shared() { return VLSingleton<VLPSMgr>::shared(); }

std::shared_ptr<VLPSAppMgr> VLPSMgr::appMgrForScene(VLPSScene scene) { return shared()->appMgrForSceneInstance(scene); }

std::shared_ptr<VLPSSceneContext> VLPSMgr::sceneContextForScene(VLPSScene scene) {
  return shared()->sceneContextForSceneInstance(scene);
}

std::shared_ptr<VLPSSceneContext> VLPSMgr::sceneContextForPSScene(ps::PSScene scene) {
  return sceneContextForScene(vlSceneFromPSScene(scene));
}

void VLPSMgr::enumerateAppMgrsUsingBlock(const AppMgrBlock& block) {
  if (!block) return;
  bool stop = false;
  // The block may ask for a new scene while this runs: the map grows, but the copy being walked
  // does not, so the newcomer is not visited.
  for (const auto& appMgr : shared()->appMgrsSnapshot()) {
    block(appMgr, &stop);
    if (stop) break;
  }
}

void VLPSMgr::enumerateSceneContextsUsingBlock(const SceneContextBlock& block) {
  if (!block) return;
  bool stop = false;
  for (const auto& context : shared()->sceneContextsSnapshot()) {
    block(context, &stop);
    if (stop) break;
  }
}

void VLPSMgr::uninstall() { shared()->uninstallInstance(); }

void VLPSMgr::resetForTesting() {
  auto mgr = shared();
  // Done before the lock below: taking sinks off can look up an app manager through
  // appMgrForScene, which takes the same non-recursive mutex.
  for (const auto& appMgr : mgr->appMgrsSnapshot()) appMgr->unregisterSink();
  // Kept, not destroyed: a wrapper's destructor reaches its app manager
  // through the maps, which would fill them again.
  static auto* retired = new std::vector<std::shared_ptr<NSObject>>();
  std::lock_guard lock(mgr->mutex_);
  for (auto& [scene, appMgr] : mgr->appMgrs_) retired->push_back(appMgr);
  for (auto& [scene, context] : mgr->sceneContexts_) retired->push_back(context);
  mgr->appMgrs_.clear();
  mgr->sceneContexts_.clear();
}

std::shared_ptr<VLPSAppMgr> VLPSMgr::appMgrForSceneInstance(VLPSScene scene) {
  std::lock_guard lock(mutex_);
  // An unknown scene gets an empty entry here and is filled at once under the same lock, so two
  // threads asking together receive the same object.
  auto& appMgr = appMgrs_[scene];
  // The constructor runs with the mutex held, so it must not ask VLPSMgr for any app manager or
  // context.
  if (!appMgr) appMgr = std::make_shared<VLPSAppMgr>(scene);
  return appMgr;
}

std::shared_ptr<VLPSSceneContext> VLPSMgr::sceneContextForSceneInstance(VLPSScene scene) {
  std::lock_guard lock(mutex_);
  auto& context = sceneContexts_[scene];
  if (!context) context = std::make_shared<VLPSSceneContext>(scene);
  return context;
}

std::vector<std::shared_ptr<VLPSAppMgr>> VLPSMgr::appMgrsSnapshot() {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<VLPSAppMgr>> snapshot;
  for (const auto& [scene, appMgr] : appMgrs_) snapshot.push_back(appMgr);
  return snapshot;
}

std::vector<std::shared_ptr<VLPSSceneContext>> VLPSMgr::sceneContextsSnapshot() {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<VLPSSceneContext>> snapshot;
  for (const auto& [scene, context] : sceneContexts_) snapshot.push_back(context);
  return snapshot;
}

void VLPSMgr::uninstallInstance() {
  auto appMgrs = appMgrsSnapshot();
  VLSettingLog("count:%lu", static_cast<unsigned long>(appMgrs.size()));
  // The app managers stay in the map afterwards, so later lookups still return these same objects.
  for (const auto& appMgr : appMgrs) appMgr->uninitPSApp();
}
