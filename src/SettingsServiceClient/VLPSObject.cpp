/*
 * Turns a wrapper's scene into its app manager, scene context and sibling wrappers by asking
 * VLPSMgr on each call. Nothing is cached, so a changed scene or a reset of VLPSMgr shows at the
 * next call.
 */
#include "SettingsServiceClient/VLPSObject.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMgr.h"

ps::PSScene VLPSObject::psScene() const { return psSceneFromVLScene(scene_); }

// The first request for a scene makes its app manager, so even a plain getter can create one.
std::shared_ptr<VLPSAppMgr> VLPSObject::appMgr() const { return VLPSMgr::appMgrForScene(scene_); }

std::shared_ptr<VLPSSceneContext> VLPSObject::sceneContext() const { return VLPSMgr::sceneContextForScene(scene_); }

// The accessors from here on use appMgr() without a null check, because VLPSMgr makes a missing
// app manager before returning it.
std::shared_ptr<VLPSCanvasMgr> VLPSObject::canvasMgr() const { return appMgr()->canvasMgr(); }
std::shared_ptr<VLPSRenderMgr> VLPSObject::renderMgr() const { return appMgr()->renderMgr(); }
std::shared_ptr<VLPSContextMgr> VLPSObject::contextMgr() const { return appMgr()->contextMgr(); }
std::shared_ptr<VLPSMediaClient> VLPSObject::mediaClient() const { return appMgr()->mediaClient(); }
std::shared_ptr<VLPSAvatarMgr> VLPSObject::avatarMgr() const { return appMgr()->avatarMgr(); }
std::shared_ptr<VLPSVirtualBackgroundMgr> VLPSObject::virtualBackgroundMgr() const {
  return appMgr()->virtualBackgroundMgr();
}
std::shared_ptr<VLPSWallpaperMgr> VLPSObject::wallpaperMgr() const { return appMgr()->wallpaperMgr(); }
std::shared_ptr<VLPSVideoMgr> VLPSObject::videoMgr() const { return appMgr()->videoMgr(); }
std::shared_ptr<VLPSAudioMgr> VLPSObject::audioMgr() const { return appMgr()->audioMgr(); }
std::shared_ptr<VLPSShareMgr> VLPSObject::shareMgr() const { return appMgr()->shareMgr(); }
std::shared_ptr<VLPSAnnotationMgr> VLPSObject::annotationMgr() const { return appMgr()->annotationMgr(); }
