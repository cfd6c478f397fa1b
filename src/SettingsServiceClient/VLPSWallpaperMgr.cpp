#include "SettingsServiceClient/VLPSWallpaperMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSWallpaperConfigSink.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoWallpaperConfig.h"

VLPSWallpaperMgr::VLPSWallpaperMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSWallpaperMgr::~VLPSWallpaperMgr() { unregisterSink(); }

std::shared_ptr<VLPSWallpaperMgr> VLPSWallpaperMgr::defaultShared() { return VLPSMgr::appMgrForScene(VLPSSceneDefault)->wallpaperMgr(); }

std::shared_ptr<VLPSWallpaperMgr> VLPSWallpaperMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips)->wallpaperMgr(); }

ps::IPSVideoWallpaperConfig* VLPSWallpaperMgr::wallpaperConfig() const {
  auto* config = appMgr()->ipsVideoConfig();
  return config ? config->GetVideoWallpaperConfig() : nullptr;
}

void VLPSWallpaperMgr::registerSink() {
  unregisterSink();
  VLPSAddSink(sink_, wallpaperConfig());
}

void VLPSWallpaperMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return wallpaperConfig(); });
}
