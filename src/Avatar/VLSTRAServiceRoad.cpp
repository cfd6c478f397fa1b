/*
 * Walks from the app manager of the road's scene to the service interface an operation needs, and
 * gives null as soon as a link is missing. The video agent leads to the video configuration and
 * the device manager, while the app manager itself gives the media client, the 3D-avatar
 * configuration and the render manager. The look-ups that take a selector wrap this walk and log a
 * miss under the operation's name. Nothing is cached, so the returned pointers are meant for
 * immediate use.
 */
#include "Avatar/VLSTRAServiceRoad.h"

#include <limits>

#include "Avatar/VLRealisticAvatarLog.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoDeviceMgr.h"

namespace {
void log(const char* selector, const char* message, int line) {
  VLRealisticAvatarLog(VLSTRAServiceRoad::kClassName, selector, message, line);
}
std::shared_ptr<VLPSAppMgr> appMgr() { return VLPSMgr::appMgrForScene(VLSTRAServiceRoad::kScene); }
ps::IPSVideoAgent* videoAgent() {
  auto app = appMgr();
  return app ? app->ipsVideoAgent() : nullptr;
}
}  // namespace

VLSTRAServiceRoad::Video* VLSTRAServiceRoad::getVideoConfig() {
  auto* agent = videoAgent();
  auto* config = agent ? agent->GetVideoConfig() : nullptr;
  // Logged under this function's own name, whichever operation asked, because no selector reaches
  // it.
  if (!config) log("getVideoConfig", "ps::IPSVideoConfig not available", __LINE__);
  return config;
}

VLSTRAServiceRoad::Store* VLSTRAServiceRoad::getPhotorealisticAvatarDataMgr() {
  auto* config = getVideoConfig();
  return config ? config->GetVideoPhotorealisticAvatarConfig() : nullptr;
}

VLSTRAServiceRoad::Camera* VLSTRAServiceRoad::defaultDeviceController() {
  auto* agent = videoAgent();
  auto* devices = agent ? agent->GetVideoDeviceMgr() : nullptr;
  return devices ? devices->GetDeviceControllerOfScene(kDefaultController) : nullptr;
}

VLSTRAServiceRoad::Support* VLSTRAServiceRoad::support(const char* selector) {
  auto app = appMgr();
  auto* client = app ? app->ipsMediaClient() : nullptr;
  if (!client) log(selector, "ps::IPSMediaClient not available", __LINE__);
  return client;
}

// Written after the video configuration's line when that is what is missing.
VLSTRAServiceRoad::Store* VLSTRAServiceRoad::store(const char* selector) {
  auto* data = getPhotorealisticAvatarDataMgr();
  if (!data) log(selector, "IPSVideoPhotorealisticAvatarConfig not available", __LINE__);
  return data;
}

VLSTRAServiceRoad::Setting* VLSTRAServiceRoad::setting(const char* selector) {
  auto app = appMgr();
  auto* avatars = app ? app->ipsVideo3dAvatarConfig() : nullptr;
  if (!avatars) log(selector, "ps::IPSVideo3dAvatarConfig not available", __LINE__);
  return avatars;
}

VLSTRAServiceRoad::Camera* VLSTRAServiceRoad::camera(const char* selector) {
  auto* controller = defaultDeviceController();
  if (!controller) log(selector, "ps::IPSVideoDeviceController not available", __LINE__);
  return controller;
}

VLSTRAServiceRoad::Snapshotter* VLSTRAServiceRoad::snapshotter(const char* selector, void* windowHandle) {
  auto app = appMgr();
  auto* renders = app ? app->ipsRenderMgr() : nullptr;
  // The render is chosen by window, so a window without one is logged the same way as a missing
  // render manager.
  auto* render = renders ? renders->GetVideoWindowRender(windowHandle) : nullptr;
  if (!render) log(selector, "IPSRender not available", __LINE__);
  return render;
}

// Nothing is logged on this road.
std::optional<int> VLSTRAServiceRoad::effectOpened() {
  auto app = appMgr();
  auto* avatars = app ? app->ipsVideo3dAvatarConfig() : nullptr;
  if (!avatars) return std::nullopt;
  auto current = avatars->Get3dAvatarConfig(kScene, nullptr).avatarId;
  // Both parts must be at least 1. Type 2 with index 0 stops here, as does the -1, -1 of
  // noAvatarSetting().
  if (current.type < 1 || current.index < 1) return std::nullopt;
  // app needs no new test, since avatars could not be set without it. The configuration is taken
  // from app directly because getVideoConfig() would log a miss.
  auto* config = app->ipsVideoConfig();
  auto* data = config ? config->GetVideoPhotorealisticAvatarConfig() : nullptr;
  if (!data) return std::nullopt;
  return data->IsPhotorealisticAvatar(current);
}

// The service numbers its avatars without a sign.
const VLSTRAServiceRoad::AvatarRecord* VLSTRAServiceRoad::avatarAt(Store& s, std::int64_t index) {
  // The test must precede the cast, which would wrap: -1 would become 4294967295 and 4294967296
  // would become 0, fetching a different avatar. 4294967295 itself still passes.
  if (index < 0 || index > std::numeric_limits<std::uint32_t>::max()) return nullptr;
  return s.GetPhotorealisticAvatarAt(static_cast<std::uint32_t>(index));
}
