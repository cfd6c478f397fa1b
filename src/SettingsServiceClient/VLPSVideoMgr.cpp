#include "SettingsServiceClient/VLPSVideoMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAvatarMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSVideoConfigSink.h"
#include "SettingsServiceClient/VLPSVideoFilterConfigSink.h"
#include "SettingsServiceClient/VLPSVideoPhotorealisticAvatarConfigSink.h"
#include "SettingsServiceClient/VLPSVideoStudioEffectConfigSink.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundMgr.h"
#include "SettingsServiceClient/VLPSWallpaperMgr.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoFilterConfig.h"
#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/IPSVideoStudioEffectConfig.h"

VLPSVideoMgr::VLPSVideoMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSVideoMgr::~VLPSVideoMgr() { unregisterSink(); }

std::shared_ptr<VLPSVideoMgr> VLPSVideoMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->videoMgr();
}

std::shared_ptr<VLPSVideoMgr> VLPSVideoMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips)->videoMgr(); }

void VLPSVideoMgr::registerSink() {
  unregisterSink();
  auto app = appMgr();
  VLPSAddSink(configSink_, app->ipsVideoConfig());
  VLPSAddSink(filterConfigSink_, app->ipsVideoFilterConfig());
  VLPSAddSink(studioEffectConfigSink_, app->ipsVideoStudioEffectConfig());
  VLPSAddSink(photorealisticAvatarConfigSink_, app->ipsVideoPhotorealisticAvatarConfig());
  virtualBackgroundMgr()->registerSink();
  wallpaperMgr()->registerSink();
  avatarMgr()->registerSink();
}

void VLPSVideoMgr::unregisterSink() {
  VLPSRemoveSink(configSink_, [this] { return appMgr()->ipsVideoConfig(); });
  VLPSRemoveSink(filterConfigSink_, [this] { return appMgr()->ipsVideoFilterConfig(); });
  VLPSRemoveSink(studioEffectConfigSink_, [this] { return appMgr()->ipsVideoStudioEffectConfig(); });
  VLPSRemoveSink(photorealisticAvatarConfigSink_, [this] { return appMgr()->ipsVideoPhotorealisticAvatarConfig(); });
  virtualBackgroundMgr()->unregisterSink();
  wallpaperMgr()->unregisterSink();
  avatarMgr()->unregisterSink();
}
