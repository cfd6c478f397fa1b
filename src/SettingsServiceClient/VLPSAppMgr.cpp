/*
 * Holds the service's root interface for one scene and hands out both the interfaces below it and
 * the wrappers built on them. Most accessors run through ensurePSApp, which fetches the root on
 * first need; setup then registers the sinks, installs the media-data utility and starts the media
 * client's proxy. Teardown runs in reverse: sinks come off while the root is still held, then the
 * root is dropped and a flag blocks further lookups. Wrappers live apart from the root, are
 * created under a mutex, and can exist before the service does.
 */
#include "SettingsServiceClient/VLPSAppMgr.h"

#include <utility>

#include "Base/VLSettingLog.h"
#include "Heron/IBskMQModule.h"
#include "Heron/IBskMQService.h"
#include "SettingsServiceClient/VLPSAnnotationMgr.h"
#include "SettingsServiceClient/VLPSAppSink.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "SettingsServiceClient/VLPSAvatarMgr.h"
#include "SettingsServiceClient/VLPSCanvasMgr.h"
#include "SettingsServiceClient/VLPSContextMgr.h"
#include "SettingsServiceClient/VLPSMediaClient.h"
#include "SettingsServiceClient/VLPSMediaDataUtil.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSRenderMgr.h"
#include "SettingsServiceClient/VLPSShareMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSVideoMgr.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundMgr.h"
#include "SettingsServiceClient/VLPSWallpaperMgr.h"
#include "SettingsServiceClient/VLPSWebAgentAPIMgr.h"
#include "ps/IPSApp.h"
#include "ps/IPSAudioAgent.h"
#include "ps/IPSMediaAgent.h"
#include "ps/IPSShareAgent.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"

namespace {
constexpr const char* kPSModuleID = "com.Nimbrel.module.ps.app";
constexpr const char* kPSAppInterfaceID = "veltus.class.IPSApp";
}  // namespace

VLPSAppMgr::VLPSAppMgr(VLPSScene scene) : VLPSObject(scene) {}

// Sinks come off before the media-data utility is destroyed. Unregistering goes through the lazy
// accessors, so it creates wrappers that were not yet there.
VLPSAppMgr::~VLPSAppMgr() {
  unregisterSink();
  mediaDataUtil_.reset();
}

std::shared_ptr<VLPSAppMgr> VLPSAppMgr::defaultShared() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }

std::shared_ptr<VLPSAppMgr> VLPSAppMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips); }

// Only looks the root up and stores nothing; null means the service or its module is not there
// yet.
ps::IPSApp* VLPSAppMgr::fetchApp() const {
  IBskMQService* service = BskMQ_GetService();
  if (!service) return nullptr;
  IBskMQModule* module = service->GetModule(kPSModuleID);
  if (!module) return nullptr;
  return static_cast<ps::IPSApp*>(module->GetInterface(kPSAppInterfaceID));
}

// The uninit flag is tested first, so a torn-down manager gives null without a lookup. A failed
// setup also gives null but leaves the flag alone, so the next call tries again.
ps::IPSApp* VLPSAppMgr::ensurePSApp() {
  if (didUninitPSApp_) return nullptr;
  if (ps::IPSApp* app = psApp_) return app;
  setupPSApp();
  return psApp_;
}

// Without a root this changes nothing. Called directly, it also revives a manager after
// uninitPSApp, because it clears the flag that ensurePSApp obeys.
void VLPSAppMgr::setupPSApp() {
  ps::IPSApp* app = fetchApp();
  if (!app) return;
  // Root and flag must be set before the steps below: they ask for sub-interfaces through
  // ensurePSApp, which would otherwise enter this method again or answer null.
  psApp_ = app;
  didUninitPSApp_ = false;
  registerSink();
  setMediaDataUtil();
  mediaClient()->setupProxy();
}

// A second call returns early. A call before any setup still sets the flag, so later accessors
// will not bring the service up.
void VLPSAppMgr::uninitPSApp() {
  VLSettingLog("didUninit:%d hasApp:%d", didUninitPSApp_ ? 1 : 0, psApp_ ? 1 : 0);
  if (didUninitPSApp_) return;
  if (psApp_) {
    // While the root is still held, so every sink comes off the service.
    unregisterSink();
    psApp_ = nullptr;
  }
  // Set last, because the wrappers find their interfaces through ensurePSApp while unregistering,
  // and it answers null once this is true.
  didUninitPSApp_ = true;
}

// Starts from a clean slate, so calling it again replaces the registrations and does not double
// them.
void VLPSAppMgr::registerSink() {
  unregisterSink();
  ps::IPSApp* app = psApp_;
  // Without the root no sub-interface is reachable either; reaching for one
  // would set the service up from inside this call and register twice.
  if (!app) return;
  VLPSAddSink(sink_, app);
  videoMgr()->registerSink();
  audioMgr()->registerSink();
  shareMgr()->registerSink();
  annotationMgr()->registerSink();
  contextMgr()->registerSink();
  renderMgr()->registerSink();
  webAgentAPIMgr()->registerSink();
}

void VLPSAppMgr::unregisterSink() {
  // Passes a lookup for the root, read from the atomic when it is called, and not a pointer
  // captured earlier.
  VLPSRemoveSink(sink_, [this] { return psApp_.load(); });
  videoMgr()->unregisterSink();
  audioMgr()->unregisterSink();
  shareMgr()->unregisterSink();
  annotationMgr()->unregisterSink();
  contextMgr()->unregisterSink();
  renderMgr()->unregisterSink();
  webAgentAPIMgr()->unregisterSink();
}

void VLPSAppMgr::setMediaDataUtil() {
  // Without an agent the current utility stays in place.
  ps::IPSMediaAgent* agent = mediaAgent();
  if (!agent) return;
  // The agent is told of the new utility before the old one goes away.
  auto util = std::make_unique<VLPSMediaDataUtil>();
  // The agent gets a raw pointer while this object keeps ownership, so the utility has to live as
  // long as the agent may use it.
  agent->SetMediaDataUtil(util.get());
  mediaDataUtil_ = std::move(util);
}

// Only swaps the owned utility and destroys the old one; unlike the overload above, it does not
// tell the agent.
void VLPSAppMgr::setMediaDataUtil(std::unique_ptr<VLPSMediaDataUtil> mediaDataUtil) {
  mediaDataUtil_ = std::move(mediaDataUtil);
}

// Parent of the media, audio, video and share lookups below. Each of them passes a null parent on
// as null, so callers need to check only the final result.
ps::IPSMediaAgent* VLPSAppMgr::mediaAgent() {
  ps::IPSApp* app = ensurePSApp();
  return app ? app->GetMediaAgent() : nullptr;
}

ps::IPSContext* VLPSAppMgr::ipsContext() {
  ps::IPSApp* app = ensurePSApp();
  return app ? app->GetContext() : nullptr;
}

ps::IPSWebAgentAPI* VLPSAppMgr::ipsWebAgentAPI() {
  ps::IPSApp* app = ensurePSApp();
  return app ? app->GetWebAgentAPI() : nullptr;
}

ps::IPSSmartRecognitionAgent* VLPSAppMgr::ipsSmartRecognitionAgent() {
  ps::IPSApp* app = ensurePSApp();
  return app ? app->GetSmartRecognitionAgent() : nullptr;
}

ps::IPSMediaClient* VLPSAppMgr::ipsMediaClient() {
  ps::IPSMediaAgent* agent = mediaAgent();
  return agent ? agent->GetMediaClient() : nullptr;
}

ps::IPSAudioAgent* VLPSAppMgr::ipsAudioAgent() {
  ps::IPSMediaAgent* agent = mediaAgent();
  return agent ? agent->GetAudioAgent() : nullptr;
}

ps::IPSVideoAgent* VLPSAppMgr::ipsVideoAgent() {
  ps::IPSMediaAgent* agent = mediaAgent();
  return agent ? agent->GetVideoAgent() : nullptr;
}

ps::IPSShareAgent* VLPSAppMgr::ipsShareAgent() {
  ps::IPSMediaAgent* agent = mediaAgent();
  return agent ? agent->GetShareAgent() : nullptr;
}

ps::IPSRenderMgr* VLPSAppMgr::ipsRenderMgr() {
  ps::IPSMediaAgent* agent = mediaAgent();
  return agent ? agent->GetRenderMgr() : nullptr;
}

ps::IPSCanvasMgr* VLPSAppMgr::ipsCanvasMgr() {
  ps::IPSMediaAgent* agent = mediaAgent();
  return agent ? agent->GetCanvasMgr() : nullptr;
}

ps::IPSAudioDeviceMgr* VLPSAppMgr::ipsAudioDeviceMgr() {
  ps::IPSAudioAgent* agent = ipsAudioAgent();
  return agent ? agent->GetAudioDeviceMgr() : nullptr;
}

ps::IPSVideoConfig* VLPSAppMgr::ipsVideoConfig() {
  ps::IPSVideoAgent* agent = ipsVideoAgent();
  return agent ? agent->GetVideoConfig() : nullptr;
}

// The longest chain: root, media agent, video agent, video config, background config. The other
// effect configs below share all but the last step.
ps::IPSVideoBkgndConfig* VLPSAppMgr::ipsVideoBkgndConfig() {
  ps::IPSVideoConfig* config = ipsVideoConfig();
  return config ? config->GetVideoBkgndConfig() : nullptr;
}

ps::IPSVideoFilterConfig* VLPSAppMgr::ipsVideoFilterConfig() {
  ps::IPSVideoConfig* config = ipsVideoConfig();
  return config ? config->GetVideoFilterConfig() : nullptr;
}

ps::IPSVideoStudioEffectConfig* VLPSAppMgr::ipsVideoStudioEffectConfig() {
  ps::IPSVideoConfig* config = ipsVideoConfig();
  return config ? config->GetVideoStudioEffectConfig() : nullptr;
}

ps::IPSVideo3dAvatarConfig* VLPSAppMgr::ipsVideo3dAvatarConfig() {
  ps::IPSVideoConfig* config = ipsVideoConfig();
  return config ? config->GetVideo3dAvatarConfig() : nullptr;
}

ps::IPSVideoPhotorealisticAvatarConfig* VLPSAppMgr::ipsVideoPhotorealisticAvatarConfig() {
  ps::IPSVideoConfig* config = ipsVideoConfig();
  return config ? config->GetVideoPhotorealisticAvatarConfig() : nullptr;
}

// Reads the held root directly, not through ensurePSApp, so a request made before setup is
// dropped.
void VLPSAppMgr::setNeedSmartRecognitionPopup(std::int32_t type, bool popup) {
  if (ps::IPSApp* app = psApp_) app->SetNeedSmartRecognitionPopup(type, popup);
}

bool VLPSAppMgr::requestReuseSntImage() {
  ps::IPSApp* app = psApp_;
  // False covers both a missing root and any answer other than 1.
  return app && app->RequestReuseSntImage() == 1;
}

void VLPSAppMgr::requestReuseSntRecording() {
  if (ps::IPSApp* app = psApp_) app->RequestReuseSntRecording();
}

void VLPSAppMgr::requestReuseSmartRecording() {
  if (ps::IPSApp* app = psApp_) app->RequestReuseSmartRecording();
}

template <class T>
std::shared_ptr<T> VLPSAppMgr::lazy(std::shared_ptr<T>& field) {
  // The lock makes concurrent first reads share one wrapper. It is not recursive and is held
  // during construction, so a wrapper's constructor must not call back into these accessors on the
  // same manager.
  std::lock_guard lock(wrappersMutex_);
  if (!field) field = std::make_shared<T>(scene());
  // Returns a copy, so the caller's wrapper stays alive even if a setter replaces the field.
  return field;
}

template <class T>
void VLPSAppMgr::store(std::shared_ptr<T>& field, std::shared_ptr<T> value) {
  // Declared outside the locked block so that it is destroyed after the mutex is released; a
  // wrapper's destructor may call this manager's accessors, which take the same mutex.
  std::shared_ptr<T> old;
  {
    std::lock_guard lock(wrappersMutex_);
    old = std::exchange(field, std::move(value));
  }
  // The replaced wrapper unregisters on destruction, outside the lock.
}

std::shared_ptr<VLPSCanvasMgr> VLPSAppMgr::canvasMgr() { return lazy(canvasMgr_); }
std::shared_ptr<VLPSRenderMgr> VLPSAppMgr::renderMgr() { return lazy(renderMgr_); }
std::shared_ptr<VLPSContextMgr> VLPSAppMgr::contextMgr() { return lazy(contextMgr_); }
std::shared_ptr<VLPSMediaClient> VLPSAppMgr::mediaClient() { return lazy(mediaClient_); }
std::shared_ptr<VLPSAvatarMgr> VLPSAppMgr::avatarMgr() { return lazy(avatarMgr_); }
std::shared_ptr<VLPSVirtualBackgroundMgr> VLPSAppMgr::virtualBackgroundMgr() { return lazy(virtualBackgroundMgr_); }
std::shared_ptr<VLPSVideoMgr> VLPSAppMgr::videoMgr() { return lazy(videoMgr_); }
std::shared_ptr<VLPSAudioMgr> VLPSAppMgr::audioMgr() { return lazy(audioMgr_); }
std::shared_ptr<VLPSShareMgr> VLPSAppMgr::shareMgr() { return lazy(shareMgr_); }
std::shared_ptr<VLPSWebAgentAPIMgr> VLPSAppMgr::webAgentAPIMgr() { return lazy(webAgentAPIMgr_); }
std::shared_ptr<VLPSWallpaperMgr> VLPSAppMgr::wallpaperMgr() { return lazy(wallpaperMgr_); }
std::shared_ptr<VLPSAnnotationMgr> VLPSAppMgr::annotationMgr() { return lazy(annotationMgr_); }

// Storing null is allowed: the next read then creates a fresh wrapper.
void VLPSAppMgr::setCanvasMgr(std::shared_ptr<VLPSCanvasMgr> mgr) { store(canvasMgr_, std::move(mgr)); }
void VLPSAppMgr::setRenderMgr(std::shared_ptr<VLPSRenderMgr> mgr) { store(renderMgr_, std::move(mgr)); }
void VLPSAppMgr::setContextMgr(std::shared_ptr<VLPSContextMgr> mgr) { store(contextMgr_, std::move(mgr)); }
void VLPSAppMgr::setMediaClient(std::shared_ptr<VLPSMediaClient> mgr) { store(mediaClient_, std::move(mgr)); }
void VLPSAppMgr::setAvatarMgr(std::shared_ptr<VLPSAvatarMgr> mgr) { store(avatarMgr_, std::move(mgr)); }
void VLPSAppMgr::setVirtualBackgroundMgr(std::shared_ptr<VLPSVirtualBackgroundMgr> mgr) {
  store(virtualBackgroundMgr_, std::move(mgr));
}
void VLPSAppMgr::setVideoMgr(std::shared_ptr<VLPSVideoMgr> mgr) { store(videoMgr_, std::move(mgr)); }
void VLPSAppMgr::setAudioMgr(std::shared_ptr<VLPSAudioMgr> mgr) { store(audioMgr_, std::move(mgr)); }
void VLPSAppMgr::setShareMgr(std::shared_ptr<VLPSShareMgr> mgr) { store(shareMgr_, std::move(mgr)); }
void VLPSAppMgr::setWebAgentAPIMgr(std::shared_ptr<VLPSWebAgentAPIMgr> mgr) { store(webAgentAPIMgr_, std::move(mgr)); }
void VLPSAppMgr::setWallpaperMgr(std::shared_ptr<VLPSWallpaperMgr> mgr) { store(wallpaperMgr_, std::move(mgr)); }
void VLPSAppMgr::setAnnotationMgr(std::shared_ptr<VLPSAnnotationMgr> mgr) { store(annotationMgr_, std::move(mgr)); }
