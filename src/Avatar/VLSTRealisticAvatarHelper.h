#pragma once
// backend: the main process's realistic-avatar backend, the facade over the settings service.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Avatar/VLRealisticAvatarBackend.h"
#include "Foundation/NSObject.h"
#include "ps/IPSMediaClient.h"
#include "ps/IPSRender.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceController.h"
#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/PSTypes.h"

// The main process's one door to the settings service (scene 1) for
// realistic avatars: the video configuration, its photorealistic and
// 3D-avatar configurations, the media client, the default camera's
// controller and the render of a window. Stateless but for the feature
// switch: every call fetches its interface again, so a service that comes up
// later is used at once. Each kind of operation writes its interface's
// not-available line when it misses it.
class VLSTRealisticAvatarHelper : public NSObject, public VLRealisticAvatarBackend {
 public:
  using AvatarId = ps::AvatarId;
  using AvatarRecord = ps::PSPhotorealisticAvatarItem;
  using AvatarSetting = ps::PS3dAvatarConfig;
  using VLRealisticAvatarBackend::getElementById;
  using VLRealisticAvatarBackend::getGarmentPreviewConfig;

  static std::shared_ptr<VLSTRealisticAvatarHelper> shared();

  // Logs when the video configuration is missing.
  ps::IPSVideoConfig* getVideoConfig();
  // No line of their own.
  ps::IPSVideoPhotorealisticAvatarConfig* getPhotorealisticAvatarDataMgr();
  ps::IPSVideoDeviceController* defaultDeviceController();

  const char* facadeName() const override;
  bool isPhotorealisticAvatarEnabled() const override { return enabledForTesting_; }
  void setPhotorealisticAvatarEnabledForTesting(bool enabled) { enabledForTesting_ = enabled; }
  bool canDeviceSupportPhotorealisticAvatar() override;
  // The current avatar, then whether the service owns it; nothing is logged.
  bool isPhotorealisticAvatarEffectOpened() override;
  void enablePhotoAvatarCreateMode(bool enable) override;
  bool isThirdPartyVirtualCamera(const std::string& deviceID) override;
  bool isUsingThirdPartyVirtualCamera() override;
  bool isVideoModelDownloaded() override;
  bool isVideoModelDownloading() override;
  bool downloadVideoModel() override;

  // The stored avatars, in the service's records and in the backend's.
  std::int64_t getAvatarsCount() override;
  // The service numbers its avatars without a sign.
  const AvatarRecord* getAvatarByIndex(std::int64_t index);
  const AvatarRecord* getAvatarById(const AvatarId* avatarID);
  bool removeAvatarWithId(const AvatarId* avatarID);
  bool isAvatarDataReady(const AvatarId* avatarID);
  bool isDownloadingAvatar(const AvatarId* avatarID);
  bool downloadAvatar(const AvatarId* avatarID);
  std::optional<VLRAStoredAvatar> avatarAt(std::int64_t index) override;
  std::optional<VLRAStoredAvatar> getAvatarById(const VLRAAvatarId& avatarID) override;
  bool removeAvatarWithId(const VLRAAvatarId& avatarID) override;
  bool isAvatarDataReady(const VLRAAvatarId& avatarID) override;
  bool isDownloadingAvatar(const VLRAAvatarId& avatarID) override;
  bool downloadAvatar(const VLRAAvatarId& avatarID) override;

  bool uploadImageWithPath(const std::string& path, std::int64_t style) override;
  bool isImageModerationCheckFailed() override;
  // The service fills the id when it starts; a refusal leaves it as it was.
  bool generateAvatarWithFileId(const std::string& fileID, AvatarId* avatarID);
  bool generateAvatarWithFileId(const std::string& fileID, VLRAAvatarId& avatarID) override;

  // Without the 3D-avatar configuration: no avatar.
  AvatarSetting get3DAvatarSetting();
  void setPreviewPhotorealisticAvatarSetting(const AvatarSetting* setting);
  VLRAAvatarSetting avatarSetting() override;
  void setPreviewPhotorealisticAvatarSetting(const VLRAAvatarSetting& setting) override;

  // The likeness check runs on the default camera's controller.
  bool enableBioInfoVerify(const VerifyRequest* request) override;
  bool updateBioInfoVerifyMode(const VerifyRequest* request) override;
  bool disableBioInfoVerify() override;
  bool generatePhotoComplianceInfo(void* picture, const DisplayRect* frameRect, std::int32_t* outputStatus,
                                   FaceStatus* outputFaceStatus) override;
  // The render of the window takes the still.
  bool snapShot(void* windowHandle, void** picture) override;

  std::int64_t getElementsCountOfCategory(std::int32_t category) override;
  const ElementRecord* getElementByCategoryAndIndex(std::int32_t category, std::int64_t index) override;
  const ElementRecord* getElementById(const ElementId* elementID) override;
  bool isGarmentPreviewDownloaded(const ElementId* elementID) override;
  bool isGarmentPreviewDownloading(const ElementId* elementID) override;
  void downloadGarmentPreview(const ElementId* elementID) override;
  PreviewConfig getGarmentPreviewConfig(const ElementId* elementID) override;
  PreviewConfig getDefaultPreviewConfig() override;

  // The steps' needs: scene 1 of the service, which posts with its context.
  const void* eventSender() const override;
  bool canCheckFaces() override;
  std::optional<std::vector<VLRAPhotoCamera>> photoCameras() override;
  CGImageRef takePreviewStill(void* view) override;
  bool hasAutoFramingInterface() override;

 private:
  // Each kind of operation's interface; the operation names itself in the line.
  ps::IPSMediaClient* mediaClient(const char* selector);
  ps::IPSVideoPhotorealisticAvatarConfig* store(const char* selector);
  ps::IPSVideo3dAvatarConfig* avatarConfig(const char* selector);
  ps::IPSVideoDeviceController* camera(const char* selector);
  ps::IPSRender* render(const char* selector, void* windowHandle);

  bool enabledForTesting_ = false;
};
