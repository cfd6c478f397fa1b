/*
 * Gives wrappers a scene number and the lookups that lead from it to everything else of that
 * scene. A wrapper stores the number alone and no pointer to its siblings, so wrappers do not keep
 * each other alive through this base.
 */
#pragma once

#include <memory>

#include "Foundation/NSObject.h"
#include "SettingsServiceClient/VLPSScene.h"
#include "ps/PSTypes.h"

// Declared by name only, which is enough to return a shared_ptr; a caller that uses the object
// must include its header.
class VLPSAnnotationMgr;
class VLPSAppMgr;
class VLPSAudioMgr;
class VLPSAvatarMgr;
class VLPSCanvasMgr;
class VLPSContextMgr;
class VLPSMediaClient;
class VLPSRenderMgr;
class VLPSSceneContext;
class VLPSShareMgr;
class VLPSVideoMgr;
class VLPSVirtualBackgroundMgr;
class VLPSWallpaperMgr;

// Base of every settings-service wrapper: its scene, and the way to the
// scene's sibling wrappers through the scene's app manager.
class VLPSObject : public NSObject {
 public:
  explicit VLPSObject(VLPSScene scene) : scene_(scene) {}

  VLPSScene scene() const { return scene_; }
  // Redirects later lookups only; a sink already registered for the old scene is not moved.
  void setScene(VLPSScene scene) { scene_ = scene; }
  ps::PSScene psScene() const;

  std::shared_ptr<VLPSAppMgr> appMgr() const;
  std::shared_ptr<VLPSSceneContext> sceneContext() const;

  std::shared_ptr<VLPSCanvasMgr> canvasMgr() const;
  std::shared_ptr<VLPSRenderMgr> renderMgr() const;
  std::shared_ptr<VLPSContextMgr> contextMgr() const;
  std::shared_ptr<VLPSMediaClient> mediaClient() const;
  std::shared_ptr<VLPSAvatarMgr> avatarMgr() const;
  std::shared_ptr<VLPSVirtualBackgroundMgr> virtualBackgroundMgr() const;
  std::shared_ptr<VLPSWallpaperMgr> wallpaperMgr() const;
  std::shared_ptr<VLPSVideoMgr> videoMgr() const;
  std::shared_ptr<VLPSAudioMgr> audioMgr() const;
  std::shared_ptr<VLPSShareMgr> shareMgr() const;
  std::shared_ptr<VLPSAnnotationMgr> annotationMgr() const;

 private:
  VLPSScene scene_;
};
