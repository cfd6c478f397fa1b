#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"

namespace ps {
class IPSApp;
class IPSAudioAgent;
class IPSAudioDeviceMgr;
class IPSCanvasMgr;
class IPSContext;
class IPSMediaAgent;
class IPSMediaClient;
class IPSRenderMgr;
class IPSShareAgent;
class IPSSmartRecognitionAgent;
class IPSVideo3dAvatarConfig;
class IPSVideoAgent;
class IPSVideoBkgndConfig;
class IPSVideoConfig;
class IPSVideoFilterConfig;
class IPSVideoPhotorealisticAvatarConfig;
class IPSVideoStudioEffectConfig;
class IPSWebAgentAPI;
}  // namespace ps

class VLPSAppSink;
class VLPSMediaDataUtil;
class VLPSWebAgentAPIMgr;

// One per scene. Reaches the service lazily: the first accessor call that
// finds it in the registry sets it up (sinks, media-data utility, proxy);
// until then every accessor looks again, and after uninitPSApp none ever
// does. Only the root interface is kept; every other interface is asked for
// anew on each call.
class VLPSAppMgr : public VLPSObject {
 public:
  explicit VLPSAppMgr(VLPSScene scene);
  ~VLPSAppMgr() override;

  static std::shared_ptr<VLPSAppMgr> defaultShared();
  static std::shared_ptr<VLPSAppMgr> clipsShared();

  // Service set-up.
  ps::IPSApp* fetchApp() const;
  ps::IPSApp* ensurePSApp();
  void setupPSApp();
  void uninitPSApp();
  void registerSink();
  void unregisterSink();
  // Creates a media-data utility and hands it to the media agent.
  void setMediaDataUtil();

  ps::IPSApp* psApp() const { return psApp_; }
  void setPsApp(ps::IPSApp* psApp) { psApp_ = psApp; }
  VLPSAppSink* sink() const { return sink_.get(); }
  VLPSMediaDataUtil* mediaDataUtil() const { return mediaDataUtil_.get(); }
  void setMediaDataUtil(std::unique_ptr<VLPSMediaDataUtil> mediaDataUtil);
  bool didUninitPSApp() const { return didUninitPSApp_; }
  void setDidUninitPSApp(bool didUninit) { didUninitPSApp_ = didUninit; }

  // Service interfaces; null when the service or the parent interface is missing.
  ps::IPSMediaAgent* mediaAgent();
  ps::IPSContext* ipsContext();
  ps::IPSWebAgentAPI* ipsWebAgentAPI();
  ps::IPSSmartRecognitionAgent* ipsSmartRecognitionAgent();
  ps::IPSMediaClient* ipsMediaClient();
  ps::IPSAudioAgent* ipsAudioAgent();
  ps::IPSVideoAgent* ipsVideoAgent();
  ps::IPSShareAgent* ipsShareAgent();
  ps::IPSRenderMgr* ipsRenderMgr();
  ps::IPSCanvasMgr* ipsCanvasMgr();
  ps::IPSAudioDeviceMgr* ipsAudioDeviceMgr();
  ps::IPSVideoConfig* ipsVideoConfig();
  ps::IPSVideoBkgndConfig* ipsVideoBkgndConfig();
  ps::IPSVideoFilterConfig* ipsVideoFilterConfig();
  ps::IPSVideoStudioEffectConfig* ipsVideoStudioEffectConfig();
  ps::IPSVideo3dAvatarConfig* ipsVideo3dAvatarConfig();
  ps::IPSVideoPhotorealisticAvatarConfig* ipsVideoPhotorealisticAvatarConfig();

  // Requests on the root interface; only when it is already held, never setting it up.
  void setNeedSmartRecognitionPopup(std::int32_t type, bool popup);
  bool requestReuseSntImage();
  void requestReuseSntRecording();
  void requestReuseSmartRecording();

  // The scene's wrappers, created on first read (from any thread).
  std::shared_ptr<VLPSCanvasMgr> canvasMgr();
  std::shared_ptr<VLPSRenderMgr> renderMgr();
  std::shared_ptr<VLPSContextMgr> contextMgr();
  std::shared_ptr<VLPSMediaClient> mediaClient();
  std::shared_ptr<VLPSAvatarMgr> avatarMgr();
  std::shared_ptr<VLPSVirtualBackgroundMgr> virtualBackgroundMgr();
  std::shared_ptr<VLPSVideoMgr> videoMgr();
  std::shared_ptr<VLPSAudioMgr> audioMgr();
  std::shared_ptr<VLPSShareMgr> shareMgr();
  std::shared_ptr<VLPSWebAgentAPIMgr> webAgentAPIMgr();
  std::shared_ptr<VLPSWallpaperMgr> wallpaperMgr();
  std::shared_ptr<VLPSAnnotationMgr> annotationMgr();
  void setCanvasMgr(std::shared_ptr<VLPSCanvasMgr> mgr);
  void setRenderMgr(std::shared_ptr<VLPSRenderMgr> mgr);
  void setContextMgr(std::shared_ptr<VLPSContextMgr> mgr);
  void setMediaClient(std::shared_ptr<VLPSMediaClient> mgr);
  void setAvatarMgr(std::shared_ptr<VLPSAvatarMgr> mgr);
  void setVirtualBackgroundMgr(std::shared_ptr<VLPSVirtualBackgroundMgr> mgr);
  void setVideoMgr(std::shared_ptr<VLPSVideoMgr> mgr);
  void setAudioMgr(std::shared_ptr<VLPSAudioMgr> mgr);
  void setShareMgr(std::shared_ptr<VLPSShareMgr> mgr);
  void setWebAgentAPIMgr(std::shared_ptr<VLPSWebAgentAPIMgr> mgr);
  void setWallpaperMgr(std::shared_ptr<VLPSWallpaperMgr> mgr);
  void setAnnotationMgr(std::shared_ptr<VLPSAnnotationMgr> mgr);

 private:
  template <class T>
  std::shared_ptr<T> lazy(std::shared_ptr<T>& field);
  template <class T>
  void store(std::shared_ptr<T>& field, std::shared_ptr<T> value);

  std::atomic<ps::IPSApp*> psApp_{nullptr};
  std::atomic<bool> didUninitPSApp_{false};
  VLPSSharedSinkSlot<VLPSAppSink> sink_;
  std::unique_ptr<VLPSMediaDataUtil> mediaDataUtil_;

  std::mutex wrappersMutex_;
  std::shared_ptr<VLPSCanvasMgr> canvasMgr_;
  std::shared_ptr<VLPSRenderMgr> renderMgr_;
  std::shared_ptr<VLPSContextMgr> contextMgr_;
  std::shared_ptr<VLPSMediaClient> mediaClient_;
  std::shared_ptr<VLPSAvatarMgr> avatarMgr_;
  std::shared_ptr<VLPSVirtualBackgroundMgr> virtualBackgroundMgr_;
  std::shared_ptr<VLPSVideoMgr> videoMgr_;
  std::shared_ptr<VLPSAudioMgr> audioMgr_;
  std::shared_ptr<VLPSShareMgr> shareMgr_;
  std::shared_ptr<VLPSWebAgentAPIMgr> webAgentAPIMgr_;
  std::shared_ptr<VLPSWallpaperMgr> wallpaperMgr_;
  std::shared_ptr<VLPSAnnotationMgr> annotationMgr_;
};
